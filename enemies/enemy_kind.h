#pragma once

namespace vantle {

/// Every regular enemy. What each one does is a row of enemies/kind_table.h.
enum class enemy_kind {
    normal,
    normal_shotgun,
    sniper,
    two_hp,
    fly,
    fly_shotgun,
    small_fly,
    sniper_line,
    three_in_one,
    shielder,
    summoner,
    fly_explode,
    fly_explode_laser,
    fly_explode_rebound,
    fly_explode_ghost,
    fly_shotgun_2hp,
    three_in_one_shotgun,
    wall_crawler,
    walk_spike,
    fly_spike,
};

inline constexpr int enemy_kind_count = static_cast<int>(enemy_kind::fly_spike) + 1;

} // namespace vantle
