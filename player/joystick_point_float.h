#pragma once

#include "platform/platform.h"

namespace vantle {

struct mouse;
struct player;

/// The small box on the float point at which the jump beam stops.
struct point_float_mouse_col : object<point_float_mouse_col> {
    void on_create() override;
};

/// Glides toward the landing spot nearest the aim target, and draws the planned jump or throw.
struct joystick_point_float : object<joystick_point_float> {
    /// The landing spot nearest this point; while a throw is aimed, the nearest enemy.
    handle<instance> nearest_jump;
    handle<point_float_mouse_col> alt_col;
    int time = 0;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_draw() override;

private:
    void foresee_jump(const player& hero, mouse& cursor) const;
    void follow_aim(const player& hero, const mouse& cursor);
    void choose_nearest();
    void draw_jump_line(const player& hero, const mouse& cursor) const;
    void draw_throw_line(const player& hero) const;
};

/// The unseen beam along the planned jump. What it touches, the jump would pass through.
struct mouse_will_collide : object<mouse_will_collide> {
    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
