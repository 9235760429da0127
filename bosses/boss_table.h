#pragma once

#include "assets.h"
#include "bosses/boss_identity.h"
#include "enemies/enemy_kind.h"

#include <array>
#include <span>

namespace vantle {

enum class boss_movement { jump, teleport, fly };

/// How the places where a boss could land are thinned out.
enum class boss_behavior {
    random,
    big_jumps, ///< The farthest from the boss remain.
    retreat,   ///< The farthest from the hero remain.
};

/// What sets one world boss apart from the others.
struct boss_traits {
    boss_identity boss_id;
    room_id room;
    int maxhp;
    int starthpdraw; ///< The x of the first pip of the health bar.
    boss_movement movement_type;
    boss_behavior behavior;
    int max_turns; ///< At full health.
    int max_hook_distance;
    int bullets;                ///< At full health...
    double bullets_per_point;   ///< ...and how many more for each point lost.
    int invulnerable_turns = 4; ///< After a hit.
    int enemies_to_spawn;
    std::span<const enemy_kind> enemy_types;
    sprite_id idle_sprite;
    sprite_id moving_sprite;
    sprite_id attack_sprite;
    sprite_id surge_sprite;
    /// What it stands and lands with, which must fit a cell, and where a hero must be to drive it
    /// off. It is hit on its idle sprite's mask.
    sprite_id footing = spr_enemy;
};

inline constexpr std::array gardener_minions{enemy_kind::normal, enemy_kind::small_fly};
inline constexpr std::array sexton_minions{enemy_kind::normal, enemy_kind::normal_shotgun};
inline constexpr std::array astronomer_minions{enemy_kind::normal_shotgun, enemy_kind::sniper};

/// In the order of the worlds.
inline constexpr std::array<boss_traits, 4> boss_table{{
    {.boss_id = boss_identity::gardener,
     .room = room_big_boss_1,
     .maxhp = 6,
     .starthpdraw = 204,
     .movement_type = boss_movement::jump,
     .behavior = boss_behavior::random,
     .max_turns = 3,
     .max_hook_distance = 160,
     .bullets = 15,
     .bullets_per_point = 2,
     .enemies_to_spawn = 2,
     .enemy_types = gardener_minions,
     .idle_sprite = spr_boss_1_idle,
     .moving_sprite = spr_boss_1_jump,
     .attack_sprite = spr_boss_1_attack,
     .surge_sprite = spr_boss_1_surge},
    {.boss_id = boss_identity::sexton,
     .room = room_big_boss_2,
     .maxhp = 7,
     .starthpdraw = 203,
     .movement_type = boss_movement::jump,
     .behavior = boss_behavior::big_jumps,
     .max_turns = 6,
     .max_hook_distance = 100,
     .bullets = 3,
     .bullets_per_point = 2,
     .invulnerable_turns = 5,
     .enemies_to_spawn = 4,
     .enemy_types = sexton_minions,
     .idle_sprite = spr_boss_4_idle,
     .moving_sprite = spr_boss_4_spin,
     .attack_sprite = spr_boss_4_idle,
     .surge_sprite = spr_boss_4_surge},
    {.boss_id = boss_identity::astronomer,
     .room = room_big_boss_4,
     .maxhp = 8,
     .starthpdraw = 187,
     .movement_type = boss_movement::teleport,
     .behavior = boss_behavior::big_jumps,
     .max_turns = 5,
     .max_hook_distance = 220,
     .bullets = 6,
     .bullets_per_point = 2,
     .enemies_to_spawn = 3,
     .enemy_types = astronomer_minions,
     .idle_sprite = spr_boss_3_idle,
     .moving_sprite = spr_boss_3_idle,
     .attack_sprite = spr_boss_3_idle,
     .surge_sprite = spr_boss_3_surge},
    {.boss_id = boss_identity::horologist,
     .room = room_big_boss_3,
     .maxhp = 9,
     .starthpdraw = 181,
     .movement_type = boss_movement::fly,
     .behavior = boss_behavior::retreat,
     .max_turns = 5,
     .max_hook_distance = 160,
     .bullets = 7,
     .bullets_per_point = 0.5,
     .enemies_to_spawn = 3,
     .enemy_types = {},
     .idle_sprite = spr_boss_2_idle,
     .moving_sprite = spr_boss_2_idle,
     .attack_sprite = spr_boss_2_idle,
     .surge_sprite = spr_boss_2_surge,
     .footing = spr_boss_2_idle},
}};

} // namespace vantle
