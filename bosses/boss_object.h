#pragma once

#include "enemies/enemy_parent.h"
#include "platform/platform.h"

namespace vantle {

/// A miniboss.
struct boss_object : object<boss_object, enemy_parent> {
    /// Set to 7 by a throw that costs a turn; the miniboss takes its turn when it reads 1.
    static constexpr int throw_poke = 1;

    int max_hp = 2;
    int hp = 2;
    /// Turns of invulnerability left.
    int iturn = 0;
    int take_damage = 0;
    bool slow = false;

    int enemies_to_spawn = 4;
    /// Minions alive.
    int enemies_created = 0;
};

} // namespace vantle
