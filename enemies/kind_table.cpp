/*
 * Holds the constant traits of each kind of enemy and finds them by using the kind's enum value as
 * an array index. That works only while the rows stand in enum order, so a compile-time check
 * walks the table and stops the build when they do not.
 */
#include "enemies/kind_table.h"

#include "assets.h"

#include <iterator>

namespace vantle {
namespace {

// Movement and weapon keep their default of none, so callers can read this row like any other.
constexpr kind_traits no_kind{.body_sprite = spr_enemy, .head_sprite = spr_penguin_eye};

// A row names only what differs from the defaults in kind_traits: the fly row leaves out
// fly_speed, hp and pellets and so gets 2, 1 and 1. A row without a head keeps sprite none, for
// which penguin_head draws nothing. Changing a default in the header therefore changes each row
// that omits the field. Initialisers must follow the field order of the struct, and a new kind
// needs its row at the position of its enum value.
constexpr kind_traits kind_table[] = {
    {.kind = enemy_kind::normal, .enemy_mov_type = movement::walk, .weapon = weapon_type::pistol, .body_sprite = spr_penguin, .head_sprite = spr_penguin_eye, .head_offset = 10},
    {.kind = enemy_kind::normal_shotgun, .enemy_mov_type = movement::walk, .weapon = weapon_type::shotgun, .body_sprite = spr_penguin_shotgun, .head_sprite = spr_normal_shotgun_head, .head_offset = 8, .max_shoot_turn = 5, .pellets = 5, .jitter = 45},
    {.kind = enemy_kind::sniper, .enemy_mov_type = movement::walk, .weapon = weapon_type::sniper2, .body_sprite = spr_sniper, .head_sprite = spr_sniper_head, .head_offset = 20, .jitter = 0},
    {.kind = enemy_kind::two_hp, .enemy_mov_type = movement::walk, .weapon = weapon_type::rebound, .body_sprite = spr_big_3, .max_shoot_turn = 7, .hp = 3, .always_alert = true},
    {.kind = enemy_kind::fly, .enemy_mov_type = movement::fly, .weapon = weapon_type::pistol, .body_sprite = spr_penguin_fly, .head_sprite = spr_fly_head, .rolls_to_hero = true},
    {.kind = enemy_kind::fly_shotgun, .enemy_mov_type = movement::fly, .weapon = weapon_type::shotgun, .body_sprite = spr_fly_shotgun, .head_sprite = spr_fly_shotgun_head, .max_shoot_turn = 5, .pellets = 4, .jitter = 45, .rolls_to_hero = true, .turns_to_hero = true},
    {.kind = enemy_kind::small_fly, .enemy_mov_type = movement::fly, .weapon = weapon_type::circle, .body_sprite = spr_small_fly, .fly_speed = 3},
    {.kind = enemy_kind::sniper_line, .enemy_mov_type = movement::fly, .weapon = weapon_type::sniper2, .body_sprite = spr_line_laser, .head_sprite = spr_line_laser_head, .jitter = 0, .mirrors_to_hero = true, .rolls_to_hero = true, .turns_to_hero = true},
    {.kind = enemy_kind::three_in_one, .enemy_mov_type = movement::fly, .weapon = weapon_type::circle, .body_sprite = spr_3_in_one, .splits_into = enemy_kind::fly},
    {.kind = enemy_kind::shielder, .enemy_mov_type = movement::fly, .weapon = weapon_type::shield, .body_sprite = spr_shielder, .fly_speed = 4, .max_shoot_turn = 6, .always_alert = true, .flees = true, .mirrors_to_hero = true},
    {.kind = enemy_kind::summoner, .enemy_mov_type = movement::fly, .weapon = weapon_type::summon, .body_sprite = spr_summoner, .fly_speed = 4, .max_shoot_turn = 7, .always_alert = true, .flees = true, .mirrors_to_hero = true},
    {.kind = enemy_kind::fly_explode, .enemy_mov_type = movement::fly, .body_sprite = spr_enemy_explode, .fly_speed = 1.5, .explodes = true},
    {.kind = enemy_kind::fly_explode_laser, .enemy_mov_type = movement::fly, .body_sprite = spr_exploder_laser, .fly_speed = 1.5, .explodes = true},
    {.kind = enemy_kind::fly_explode_rebound, .enemy_mov_type = movement::fly, .body_sprite = spr_exploder_rebound, .fly_speed = 1.5, .explodes = true},
    {.kind = enemy_kind::fly_explode_ghost, .enemy_mov_type = movement::fly, .body_sprite = spr_exploder_ghost, .fly_speed = 1.5, .explodes = true},
    {.kind = enemy_kind::fly_shotgun_2hp, .enemy_mov_type = movement::fly, .weapon = weapon_type::shotgun, .body_sprite = spr_fly_shotgun_2hp, .head_sprite = spr_fly_shotgun_2hp_head, .hp = 2, .pellets = 6, .jitter = 45, .rolls_to_hero = true, .turns_to_hero = true},
    {.kind = enemy_kind::three_in_one_shotgun, .enemy_mov_type = movement::fly, .weapon = weapon_type::shotgun, .body_sprite = spr_3_in_one_shotgun, .pellets = 6, .jitter = 359, .splits_into = enemy_kind::fly_shotgun},
    {.kind = enemy_kind::wall_crawler, .enemy_mov_type = movement::walk, .weapon = weapon_type::ghost, .body_sprite = spr_wall_enemy, .head_sprite = spr_wall_enemy_head, .head_offset = 2, .always_alert = true},
    {.kind = enemy_kind::walk_spike, .enemy_mov_type = movement::walk, .body_sprite = spr_walk_spike, .always_alert = true},
    {.kind = enemy_kind::fly_spike, .enemy_mov_type = movement::fly, .body_sprite = spr_fly_spike},
};

// Were the first two rows swapped, index 0 would hold normal_shotgun where normal is due, and the
// result would be false. A row without a kind fails too, since an empty optional equals no enum
// value.
constexpr bool has_every_kind_in_order() {
    int index = 0;
    for (const auto& row : kind_table)
        if (row.kind != static_cast<enemy_kind>(index++)) return false;
    // Catches rows missing at the end, which the loop alone would pass: with the last of the 20
    // rows gone, index stops at 19.
    return index == enemy_kind_count;
}
static_assert(has_every_kind_in_order());

} // namespace

const kind_traits& traits_of(std::optional<enemy_kind> kind) {
    // The index is not range-checked, so the value must be one of the listed kinds. The reference
    // points to static data and stays valid while the program runs.
    return kind ? kind_table[static_cast<int>(*kind)] : no_kind;
}

} // namespace vantle
