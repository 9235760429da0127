#pragma once

#include "enemies/enemy_kind.h"
#include "platform/ids.h"

#include <optional>

namespace vantle {

enum class movement { none, walk, fly };

enum class weapon_type { none, pistol, shotgun, sniper2, circle, rebound, ghost, shield, summon };

/// What makes one kind of enemy differ from the others.
struct kind_traits {
    std::optional<enemy_kind> kind{};
    movement enemy_mov_type = movement::none;
    weapon_type weapon = weapon_type::none;
    sprite_id body_sprite = sprite_id::none;
    sprite_id head_sprite = sprite_id::none;
    double head_offset = 0; ///< From a walker's centre, away from its surface.
    double fly_speed = 2;
    int max_shoot_turn = 4; ///< Past this the shot counter starts again from a low value.
    int hp = 1;
    int pellets = 1;
    int jitter = 3; ///< Each shot aims up to this many pixels off the target, on each axis.
    bool always_alert = false;
    bool flees = false;
    bool explodes = false;
    bool mirrors_to_hero = false; ///< The body flips left and right.
    bool rolls_to_hero = false;   ///< The body and the head flip top and bottom.
    bool turns_to_hero = false;   ///< The whole body aims.
    std::optional<enemy_kind> splits_into{};
};

/// An enemy without a kind has a row too: it neither moves nor fires.
const kind_traits& traits_of(std::optional<enemy_kind> kind);

} // namespace vantle
