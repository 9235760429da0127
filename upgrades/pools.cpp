/*
 * Decides which upgrades or curses can be offered and hands out random ones. At room start the two
 * entry functions rebuild game().upgrade_list from a table of gates where the room calls for it,
 * then shuffle it; offers later draw from it through draw_upgrade_key. The list lives in the game
 * state, so it carries over into rooms that do not refill it. Each fill replaces the whole list,
 * so if both entry functions fill it in one room, the later call decides.
 */
#include "upgrades/pools.h"

#include "assets.h"
#include "core/game_system.h"

#include <algorithm>
#include <initializer_list>

namespace vantle {
namespace {

using enum upgrade_key;

/// An upgrade, and whether it may be offered right now. The counts of runs bring the harder ones
/// in gradually; the other tests keep out what is owned, useless or at odds with something owned.
struct gate {
    upgrade_key key;
    // An entry that names only a key is open without a test.
    bool open = true;
};

// The gates are worked out at the call, before this body runs, so clearing the list cannot affect
// their tests.
void fill_pool(std::initializer_list<gate> gates) {
    auto& pool = game().upgrade_list;
    pool.clear();
    for (const auto& [key, open] : gates)
        if (open) pool.push_back(key);
}

// Holds the tests for offers within a run. Some upgrades close once owned, others at a limit:
// max_iframes starts at 2 and closes at 4. sword_slow_affected and throw_cost_turn start out true
// and are tested as they stand, because their upgrades are open while the flag still holds.
// reveal_map_some has no test, so this pool is never empty.
void fill_in_run_pool(const game_system& g) {
    const bool knows_bubbles = g.slow_enabled && g.tutorial_chronosphere_played;
    // The least that opens the combo upgrades is a run count of 4 with world 2 reached.
    const bool knows_combos = g.runs > 3 && g.max_world_reached > 1;
    // retribution and bullet_deflect shut each other out, while bullet_pierce, parry_2 and
    // deflect_refill wait for bullet_deflect. A new entry that builds on another needs the same
    // kind of test.
    fill_pool({
        {heal4, g.player_max_hp - g.player_hp <= 6 && g.runs > 4},
        {reveal_boss_room_all, !g.boss_room_reveal_all && g.world <= 2},
        {move_slow_recovery, !g.move_slow_recovery && g.runs > 3},
        {move_slow_recovery_double, g.move_slow_recovery && !g.move_slow_recovery_double},
        {reveal_upgrade_all, !g.upgrade_room_reveal_all && g.world <= 2},
        {reveal_all, is_below(g.map_perc_revealed, 0.4)},
        {retribution, !g.retribution && !g.bullet_deflect && !g.curse_alt_chronosphere},
        {jump_range_up, g.jump_range < 15 && !g.curse_max_jump_less && g.runs > 6},
        {magnet_knife, !g.knife_get_distance},
        {slow_bubble_max, g.slow_bubbles_max < 3 && knows_bubbles},
        {reveal_map_some},
        {iframe_max, g.max_iframes < 4},
        {slow_bubble_shield, !g.slow_bubble_shield && g.slow_enabled && g.runs > 6},
        {slow_bubble_size, is_below(g.slow_size_max, 2) && knows_bubbles},
        {slow_turns_max, g.slow_max_turns < 6 && knows_bubbles},
        {bullet_pierce, !g.bullet_pierce && g.bullet_deflect},
        {bullet_deflect, !g.bullet_deflect && !g.retribution && g.runs > 3},
        {parry_2, !g.parry_2 && g.bullet_deflect},
        {deflect_refill, !g.enemies_def_slow_refill && g.bullet_deflect && g.slow_enabled},
        {wake_up, g.wake_up_max < 3},
        {survival, !g.survival},
        {no_sword_bullets_slow, !g.no_sword_bullets_slow && g.tutorial_chronosphere_played},
        {pierce_knife, !g.pierce_knife && g.runs > 2},
        {combo_jump, knows_combos && g.jump_range_total < 160 && g.combo_jump_distance == 0},
        {combo_land_sword, knows_combos && !g.combo_land_sword},
        {combo_time_decrease, knows_combos && is_above(g.combo_time_decrease, 0.3)},
        {sword_fly_return, !g.ping_pong && g.sword_fly_return > 3 && g.runs > 6},
        {sword_boomerang, !g.knife_boomerang && g.runs > 12},
        {sword_slow_affected, g.sword_slow_affected && knows_bubbles},
        {ap_orb_duration, g.orb_max_turns < 10 && g.slow_enabled && !g.curse_do_or_die},
        {no_sword_jump, g.no_sword_jump < 20},
        {berserker, g.player_hp < g.player_max_hp / 2 && g.runs > 10 && !g.curse_half_hp},
        {sword_fly_max, g.sword_fly_turns < 4},
        {ping_pong, !g.ping_pong && !g.knife_boomerang && g.runs > 7},
        {glass_sword, g.max_knifes == 1 && g.runs > 2 && !g.curse_zoro},
        {damage_slow_bubble, !g.slow_when_damage && knows_bubbles},
        {free_throw, g.throw_cost_turn},
        {vortex, !g.vortex},
        {wounded_beast, !g.wounded_beast && g.runs > 3 && !g.curse_strong_bosses},
        {slow_bullets_deflect, !g.slow_bullets_deflect && g.runs > 2},
        {jump_max_slow, !g.jump_max_slow && g.runs > 3},
        {invincible_slow, !g.invincible_on_slow && g.runs > 2},
        {side_jump, !g.side_jump && g.runs > 3},
        {infinite_slow, !g.infinite_slow && g.tutorial_chronosphere_played && g.runs > 2},
    });
}

// Keeps its own bounds, apart from those of the run pool: bullet_deflect needs a run count of 7
// here and 4 there, and jump_range_up closes at a range of 1 here and 15 there. A change to one
// table does not reach the other.
void fill_starting_pool(const game_system& g) {
    fill_pool({
        {reveal_boss_room_all, !g.boss_room_reveal_all && g.world <= 2},
        {retribution, !g.retribution && !g.bullet_deflect},
        {jump_range_up, g.jump_range < 1 && !g.curse_max_jump_less},
        {magnet_knife, !g.knife_get_distance},
        {slow_bubble_max, g.slow_bubbles_max < 3 && g.slow_enabled},
        {iframe_max, g.max_iframes < 4},
        {slow_bubble_shield, !g.slow_bubble_shield && g.slow_enabled},
        {bullet_deflect, !g.bullet_deflect && !g.retribution && g.runs > 6 && !g.curse_do_or_die},
        {survival, !g.survival},
        {pierce_knife, !g.pierce_knife},
        {sword_fly_return, !g.ping_pong && g.sword_fly_return > 3 && g.runs > 4},
        {sword_boomerang, !g.knife_boomerang && g.runs > 5},
        {sword_slow_affected, g.sword_slow_affected && g.slow_enabled},
        {ap_grab_distance_plus,
         g.ap_orb_grab_distance > 0 && g.ap_orb_grab_distance_plus < 40 && g.slow_enabled},
        {no_sword_jump, g.no_sword_jump < 20},
        {berserker, !g.curse_half_hp && g.runs > 3},
        {sword_fly_max, g.sword_fly_turns < 4},
        {ping_pong, !g.ping_pong && !g.knife_boomerang && g.runs > 7},
        {glass_sword, g.max_knifes == 1 && g.runs > 2},
        {damage_slow_bubble, !g.slow_when_damage && g.slow_enabled && g.runs > 3},
        {free_throw, g.throw_cost_turn},
        {wounded_beast, !g.wounded_beast},
        {slow_bullets_deflect, !g.slow_bullets_deflect},
        {infinite_slow, !g.infinite_slow},
        {more_hp, g.upg_more_hp < 1},
    });
}

// Yields eight curses, or nine when max_knifes is exactly 1.
void fill_curse_pool(const game_system& g) {
    fill_pool({
        {curse_half_hp},
        {max_jump_less},
        {one_more_time},
        {do_or_die},
        {strong_bosses},
        {alt_chronosphere},
        {zoro, g.max_knifes == 1},
        {ap_double_shot},
        {blind_heal},
    });
}

} // namespace

void upgrade_pool() {
    auto& g = game();
    // Other rooms keep the list they came with, but the shuffle below still changes which key
    // stands last and so sits out the draw.
    if (g.is_hub_room || g.is_upgrade_room) fill_in_run_pool(g);
    shuffle(g.upgrade_list);
}

void upgrade_pool_start_run() {
    if (current_room() != room_HUB_HUB) return;
    auto& g = game();
    g.player_dead_times = 0;
    if (g.bad_ending)
        fill_curse_pool(g);
    else
        fill_starting_pool(g);
    shuffle(g.upgrade_list);
}

// The size is cast to int before the subtraction because it is unsigned, and 1 - 2 would wrap to a
// huge index. Five keys give indices 0 to 3, two give only 0, and one gives -1, which is raised to
// 0. Since the key stays in the list, two offers can draw the same one; upgrade_get::settle_keys
// deals with that.
std::optional<upgrade_key> draw_upgrade_key() {
    const auto& pool = game().upgrade_list;
    if (pool.empty()) return std::nullopt;
    // Whatever the shuffle put last sits this room out, unless it is all there is.
    return pool[random_int(0, std::max(static_cast<int>(pool.size()) - 2, 0))];
}

} // namespace vantle
