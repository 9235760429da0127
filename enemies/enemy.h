#pragma once

#include "enemies/enemy_kind.h"
#include "enemies/enemy_parent.h"

#include <optional>

namespace vantle {

struct bullet;
struct shield;

/// One object plays every regular enemy; its kind picks a row of the kind table.
struct enemy : object<enemy, enemy_parent> {
    /// Runs for the length of a flight; its end moves `alert_time` on. A throw sets it to 30.
    static constexpr int phase_timer = 1;
    /// A throw that costs a turn sets it to 1; its end raises `shoot_turn`.
    static constexpr int throw_timer = 6;

    /// Taken from the room's seed list at creation; the creator may overwrite it.
    std::optional<enemy_kind> enemy_type;
    int hp = 1;
    int life_time = 0;
    int wake_up = 0;
    int shoot_turn = 0;
    int alert_time = 0;
    int walk_timer = 0;
    bool slow = false;
    int take_damage = 0;
    int is_dead_time = 0;
    handle<vantle::shield> shield;
};

} // namespace vantle
