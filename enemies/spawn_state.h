#pragma once

#include "bosses/boss_identity.h"

#include <vector>

namespace vantle {

enum class enemy_kind;

/// Who is in the room, and who is still to come.
struct spawn_state {
    static constexpr int health_chance = 25; ///< The upper bound of an enemy's health-drop roll.
    static constexpr int ap_orb_qtde = 1;

    std::vector<enemy_kind> enemies_spawn_seed; ///< Each new enemy takes one entry.
    int max_enemies = 0;
    bool rand_spawn = false; ///< Picks one of world 2's two budgets for level 7.
    int live_enemies = 0;
    int enemy_bullet_multi = 2;

    int combat_enemies_to_create = 7;
    int max_combat_room_enemies = 0;

    boss_identity boss_existing = boss_identity::gardener; ///< The world boss met last.

    bool infinite_room = false; ///< The room refills itself with enemies.
    int infinite_room_time = 0;
    int infinite_room_level = 0;
};

} // namespace vantle
