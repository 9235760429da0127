/*
 * Keeps the hero's derived numbers in step with upgrades, curses and the combo, reading and
 * writing the controller through `game()`. Hit points, swords, bubbles and hook reach are rebuilt
 * from their sources, and the jump range total builds on that reach. The other steps cap the slow
 * charge, hand out favours at fixed frames of a room and run the combo timer down.
 */
#include "core/hero_upkeep.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "screens/pause_menu.h"
#include "upgrades/health.h"
#include "world/map_player.h"

#include <algorithm>

namespace vantle {
namespace {

constexpr int base_hp = 8;
constexpr int zoro_hp_cost = 3;
constexpr int zoro_swords = 2;
constexpr int recompute_frame = 4;

constexpr int hub_healing_frames = 600;
constexpr int favour_frame = 150;
constexpr int double_shot_charge = 30;
constexpr int blind_heal_frame = 200;
constexpr int rooms_per_blind_heal = 3;

constexpr int combo_for_bonuses = 3;
constexpr int combo_heal_delay = 15;

bool combo_gives_bonuses() {
    return game().combo_counter >= combo_for_bonuses;
}

void count_room_for_blind_heal(const player& hero) {
    // The counter goes up on each qualifying room, and only multiples of 3 pass: counts 1 and 2
    // give nothing, 3 gives a heart.
    if (++game().room_to_heal % rooms_per_blind_heal != 0) return;
    auto& heart = create<health>(hero.position(), controller_depth);
    // Made ripe, so that the hero takes it at once.
    heart.time = 60;
    heart.timer[pickup::launch_timer] = timer_idle;
}

} // namespace

void set_start_hp() {
    auto& g = game();
    g.player_max_hp = base_hp + g.meta_hp + g.upg_more_hp - (g.curse_zoro ? zoro_hp_cost : 0);
    // Halving comes last, after the sum: `meta_hp` 2, `upg_more_hp` 1 and `curse_zoro` give 8 + 2
    // + 1 - 3 = 8, which becomes 4.
    if (g.curse_half_hp) g.player_max_hp /= 2;
}

void recompute_hero_stats_when_due() {
    auto& g = game();
    count_down(g.meta_reset);
    if (g.meta_reset != 1 && g.room_time != recompute_frame) return;
    g.max_knifes = 1 + g.meta_knifes + (g.glass_sword ? 1 : 0) + (g.curse_zoro ? zoro_swords : 0);
    g.slow_bubbles_max = 1 + g.meta_slow_bubbles + g.slow_max_upg;
    g.max_hook_distance = hero_state::base_jump_range + g.meta_jump_range;
    set_start_hp();
}

void hold_curse_effects() {
    auto& g = game();
    if (g.curse_half_hp) g.move_per_turn = 2;
    if (g.curse_do_or_die) g.bullet_deflect = true;
}

void heal_in_first_hub() {
    auto& g = game();
    if (current_room() == room_hub && g.this_biome_time < hub_healing_frames && exists<player>())
        count_up(g.player_hp, g.player_max_hp);
}

void total_jump_range() {
    auto& g = game();
    g.jump_range_total = g.max_hook_distance + g.jump_range + g.combo_jump_distance;
}

void work_out_bullet_slow() {
    auto& g = game();
    g.bullet_slow = g.slow_bullets;
    // The base is assigned afresh above, so the combo's share cannot pile up over repeated calls.
    if (g.combo_slow && combo_gives_bonuses()) g.bullet_slow += g.combo_slow_reduce;
}

void cap_slow_charge() {
    auto& g = game();
    g.slow_max = hero_state::charge_per_bubble * g.slow_bubbles;
    g.slow_cooldown = std::min<double>(g.slow_cooldown, g.slow_max);
}

void give_room_favours() {
    auto& g = game();
    const auto* hero = first<player>();
    if (!hero || !exists<map_player>()) return;
    const bool has_enemies = exists<enemy_parent>();
    // Tested before the return below, which lets only frame 150 through and would swallow frame
    // 200.
    if (g.room_time == blind_heal_frame && g.curse_blind_heal && has_enemies)
        count_room_for_blind_heal(*hero);
    if (g.room_time != favour_frame) return;
    if (g.curse_ap_double_shot) g.slow_cooldown += double_shot_charge;
    if (g.survival && g.player_hp == 1 && has_enemies) g.player_hp = 2;
}

void run_combo_down() {
    auto& g = game();
    auto* hero = first<player>();
    const bool time_passes = hero && !hero->is_on_buble && !exists<pause_menu>() && !g.map_toggle;
    if (g.combo_timer > 0 && time_passes) g.combo_timer -= g.combo_time_decrease;
    g.combo_jump_distance_get = combo_gives_bonuses() ? g.combo_jump_distance : 0;

    // The timer may fall by fractions, so it is rounded. Clearing it to 0 then keeps this ending
    // from running again in the next frame.
    if (rounded(g.combo_timer) != 1) return;
    // Must be copied before `clear_combo` zeroes the counter.
    g.combo_register = g.combo_counter;
    clear_combo();
    if (hero) hero->timer[combo_heal_timer] = combo_heal_delay;
}

void clear_combo() {
    game().combo_counter = 0;
    game().combo_timer = 0;
}

} // namespace vantle
