#pragma once

#include "platform/platform.h"
#include "player/surface.h"

namespace vantle {

struct player;

/// The aim cursor: it sits on the chosen landing spot, and makes the jump and the throw.
struct mouse : object<mouse>, solid_sides {
    /// Runs while the cursor has lately moved; once it is idle the hero stands at ease.
    static constexpr int activity_timer = 1;

    /// Where a jump would land: the cursor's position, brought onto its spot's surface.
    double virtx = 0;
    double virty = 0;
    bool will_exit = false;      ///< The planned jump leads through the world exit.
    bool will_get_knife = false; ///< The planned jump passes over a lying sword.
    int holding_x = 0;           ///< Rises while a throw is aimed and runs down afterwards.
    int pointing_time = 0;       ///< Frames of aiming without a break.
    point last_pixel;            ///< The rounded position before the last move.

    void on_create() override;
    void on_frame_begin() override;
    void on_frame() override;
    void on_frame_end() override;

private:
    point pixel_position() const { return {rounded(x), rounded(y)}; }
    void project_landing();
    void jump_if_asked(const player& hero);
    void move_with_aim(const player& hero);
    void follow_throw_aim(const player& hero, point target);
    void follow_jump_aim(const player& hero, point target);
    void snap_to_surface();
};

} // namespace vantle
