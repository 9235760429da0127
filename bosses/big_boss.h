#pragma once

#include "bosses/boss_identity.h"
#include "enemies/enemy_parent.h"
#include "platform/platform.h"

namespace vantle {

struct boss_hook;
struct boss_hook_next;

/// The boss of a world.
struct big_boss : object<big_boss, enemy_parent> {
    boss_identity boss_id = boss_identity::astronomer;
    int maxhp = 6;
    int hp = 6;
    /// x of the first pip of the health bar.
    int starthpdraw = 204;

    /// Turns of invulnerability left.
    int iturn = 0;
    /// Frames of rest since its last turn.
    int idle_time = 0;
    /// Set to 3 by a throw that costs a turn; the boss takes its turn when it reads 1.
    int knife_turn = 0;
    bool slow = false;

    int enemies_to_spawn = 3;
    /// Minions that arrived since the last volley.
    int enemies_created = 0;
};

} // namespace vantle
