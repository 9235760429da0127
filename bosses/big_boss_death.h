#pragma once

#include "platform/platform.h"

namespace vantle {

enum class remains_mode { boss, miniboss, minion, knife };
enum class remains_part { top, bottom, full };
enum class slice_direction { horizontal, vertical };

/// One piece of what is left of a boss, a miniboss, an enemy or the glass sword. Its maker sets the
/// mode, the part, the sprite, the angle and the scales.
struct big_boss_death : object<big_boss_death> {
    remains_mode enemy_type = remains_mode::boss;
    remains_part part = remains_part::full;
    slice_direction slice_type = slice_direction::horizontal;
    bool is_head = false;
    /// Frames for which the piece still turns.
    int spin = 0;
    /// The angle that a minion's piece keeps.
    double start_image_angle = 0;
};

} // namespace vantle
