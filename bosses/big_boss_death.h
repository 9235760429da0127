#pragma once

#include "platform/platform.h"

namespace vantle {

enum class remains_mode { boss, miniboss, minion, knife };
enum class remains_part { top, bottom, full };
enum class slice_direction { horizontal, vertical };

/// One piece of what is left of a boss, a miniboss, an enemy or the glass sword. Its maker sets the
/// mode, the part, the sprite, the angle and the scales. Each piece runs its own show, so the more
/// pieces a boss leaves, the louder it goes.
struct big_boss_death : object<big_boss_death> {
    remains_mode enemy_type = remains_mode::boss;
    remains_part part = remains_part::full;
    slice_direction slice_type = slice_direction::horizontal;
    bool is_head = false;
    int spin = 0;                 ///< Frames for which the piece still turns.
    double start_image_angle = 0; ///< The angle that a minion's piece keeps.
    double hspd = 0;
    int time = 0;
    bool slow = false;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void run_boss_show();
    void run_miniboss_show();
    void take_boss_sprite();
    void explode() const;
    void burst() const;
    void cut_through(double length, double width, int shake_frames) const;
    void drift_as_boss();
    void drift_and_fade();
    void turn_and_part();
    int side_of_hero() const;
    void draw_boss_piece() const;
    void draw_half() const;
};

} // namespace vantle
