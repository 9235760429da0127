/*
 * Ties each key of the save file to a field of `game_system`, with one table for numbers and one
 * for flags. `save` walks both to build its record and `load` walks them again to copy values
 * back, so a new row is enough to make a field persist. Values are found by key, so the order of
 * rows does not matter to loading. A key without a row is ignored on loading and is gone after the
 * next save, which builds the record afresh.
 */
#pragma once

#include "core/game_system.h"

// The keys of the save file. Players' files hold these names: never respell one.

namespace vantle {

// The bounds are inclusive and work on loading only; `save` writes the field as it stands. If play
// may raise a field further than before, raise `highest` too, or the surplus is lost at the next
// start.
struct saved_number {
    // Unique across both tables, because numbers and flags share one JSON object. With a repeated
    // key the later row would overwrite the earlier on saving, and both fields would load that one
    // value.
    const char* key;
    int game_system::*member;
    // Must not be above `highest`, since `std::clamp` is undefined for crossed bounds.
    int lowest;
    int highest;
};

// Kept in the file as the number 1 or 0. A JSON `true` is not a number, so loading would pass over
// it and leave the field alone. No bounds are needed here, as `restore` clamps flags to 0 and 1
// itself.
struct saved_flag {
    const char* key;
    bool game_system::*member;
};

/// Leaves an `int` ample room to go on counting.
inline constexpr int largest_count = 1'000'000'000;

/// A pickup saves before its set is traded for the bonus, so a file may hold a whole set.
inline constexpr int full_set = lifetime_progress::shards_per_bonus;

// The caps follow the play rules: "meta jump" ends at 30, two bonuses of 15 each. The four counts
// of waiting shards stop at `full_set` for a further reason: the trade tests for exactly that
// number, so a larger count, once loaded, would never be traded. A stored 0 for "max world
// reached" loads as 1.
inline constexpr saved_number saved_numbers[] = {
    {"runs", &game_system::runs, 0, largest_count},
    {"language", &game_system::language, 0, settings::max_languages},
    {"sfx level", &game_system::sfx_level, 0, settings::max_volume},
    {"msc level", &game_system::msc_level, 0, settings::max_volume},
    {"max world reached", &game_system::max_world_reached, 1, last_world},
    {"meta jump", &game_system::meta_jump_range, 0, 30},
    {"meta knifes", &game_system::meta_knifes, 0, 2},
    {"meta hp", &game_system::meta_hp, 0, 6},
    {"meta slow bubbles", &game_system::meta_slow_bubbles, 0, 2},
    {"hp shards", &game_system::hp_shards, 0, full_set},
    {"knifes shards", &game_system::knifes_shards, 0, full_set},
    {"jump shards", &game_system::jump_shards, 0, full_set},
    {"slow shards", &game_system::slow_shards, 0, full_set},
    {"hp shards collected", &game_system::hp_shards_collected, 0, 18},
    {"knifes shards collected", &game_system::knifes_shards_collected, 0, 6},
    {"jump shards collected", &game_system::jump_shards_collected, 0, 6},
    {"slow shards collected", &game_system::slow_shards_collected, 0, 6},
    {"minions defeated", &game_system::minions_defeated, 0, largest_count},
    {"minibosses defeated", &game_system::minibosses_defeated, 0, largest_count},
};

// Keys match by exact spelling, spaces and underscores included, so "app_vortex" and "app vortex"
// would be two different keys. A row missing from an older file does not clear its flag:
// `screenshake`, which starts as true, stays on.
inline constexpr saved_flag saved_flags[] = {
    {"game beated", &game_system::game_beated},
    {"bad ending", &game_system::bad_ending},
    {"good ending", &game_system::good_ending},
    {"language check", &game_system::language_check},
    {"screenshake", &game_system::screenshake},
    {"fullscreen", &game_system::fullscreen},
    {"cronobolha used", &game_system::cronobolha_used},
    {"slow enabled", &game_system::slow_enabled},
    {"tutorial played", &game_system::tutorial_played},
    {"tutorial chronosphere played", &game_system::tutorial_chronosphere_played},
    {"any shard collected", &game_system::any_shard_collected},
    {"app_max_knifes", &game_system::app_max_knifes},
    {"app_land_damage", &game_system::app_land_damage},
    {"app_retribution", &game_system::app_retribution},
    {"app_jump_range", &game_system::app_jump_range},
    {"app_knife_get_distance", &game_system::app_knife_get_distance},
    {"app_pierce_knife", &game_system::app_pierce_knife},
    {"app_boss_room_reveal_all", &game_system::app_boss_room_reveal_all},
    {"app_upgrade_room_reveal_all", &game_system::app_upgrade_room_reveal_all},
    {"app_bullet_deflect", &game_system::app_bullet_deflect},
    {"app_slow_bubbles_max", &game_system::app_slow_bubbles_max},
    {"app_slow_bubbles", &game_system::app_slow_bubbles},
    {"app_bullet_slow", &game_system::app_bullet_slow},
    {"app_max_iframes", &game_system::app_max_iframes},
    {"app_slow_bubble_shield", &game_system::app_slow_bubble_shield},
    {"app_slow_size_max", &game_system::app_slow_size_max},
    {"app_slow_max_turns", &game_system::app_slow_max_turns},
    {"app_bullet_pierce", &game_system::app_bullet_pierce},
    {"app_bullet_deflect_cost", &game_system::app_bullet_deflect_cost},
    {"app_enemies_def_slow_refill", &game_system::app_enemies_def_slow_refill},
    {"app_wake_up_max", &game_system::app_wake_up_max},
    {"app_survival", &game_system::app_survival},
    {"app_no_sword_bullets_slow", &game_system::app_no_sword_bullets_slow},
    {"app_combo_heal", &game_system::app_combo_heal},
    {"app_combo_jump_distance", &game_system::app_combo_jump_distance},
    {"app_combo_land_sword", &game_system::app_combo_land_sword},
    {"app_combo_slow", &game_system::app_combo_slow},
    {"app_combo_time_decrease", &game_system::app_combo_time_decrease},
    {"app_ping_pong", &game_system::app_ping_pong},
    {"app_sword_fly_return", &game_system::app_sword_fly_return},
    {"app_knife_boomerang", &game_system::app_knife_boomerang},
    {"app_sword_slow_affected", &game_system::app_sword_slow_affected},
    {"app_ap_orb_grab_distance", &game_system::app_ap_orb_grab_distance},
    {"app_ap_orb_grab_distance_plus", &game_system::app_ap_orb_grab_distance_plus},
    {"app_orb_max_turns", &game_system::app_orb_max_turns},
    {"app_no_sword_jump", &game_system::app_no_sword_jump},
    {"app_slow_when_damage", &game_system::app_slow_when_damage},
    {"app_throw_cost_turn", &game_system::app_throw_cost_turn},
    {"app_glass_sword", &game_system::app_glass_sword},
    {"app_sword_fly_turns", &game_system::app_sword_fly_turns},
    {"app_vortex", &game_system::app_vortex},
    {"app_wounded_beast", &game_system::app_wounded_beast},
    {"app_slow_bullets_deflect", &game_system::app_slow_bullets_deflect},
    {"app_jump_max_slow", &game_system::app_jump_max_slow},
    {"app_invincible_on_slow", &game_system::app_invincible_on_slow},
    {"app_side_jump", &game_system::app_side_jump},
    {"app_infinite_slow", &game_system::app_infinite_slow},
    {"app_upg_more_hp", &game_system::app_upg_more_hp},
    {"app_slow_max_upg", &game_system::app_slow_max_upg},
    {"app_move_slow_recovery", &game_system::app_move_slow_recovery},
    {"app_move_slow_recovery_double", &game_system::app_move_slow_recovery_double},
    {"app_parry_2", &game_system::app_parry_2},
    {"app_parry_iframe", &game_system::app_parry_iframe},
    {"app_move_per_turn", &game_system::app_move_per_turn},
    {"app_heal_4", &game_system::app_heal_4},
    {"app_reveal_some", &game_system::app_reveal_some},
};

} // namespace vantle
