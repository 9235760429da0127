/*
 * Turns an upgrade_key into its effect on the run through one constant table, indexed by the key's
 * number. A compile-time check ties row order to key order, so look_up needs no search.
 * take_upgrade runs the row's effect, may add its picture and text to the strip, then sets the
 * row's seen flag. marked_new reads that flag, and mark_seen sets it for an upgrade that was
 * merely offered.
 */
#include "upgrades/catalogue.h"

#include "core/game_system.h"
#include "world/map_cell.h"

#include <algorithm>
#include <iterator>

namespace vantle {
namespace {

// Each use of these templates makes a plain function with member and value built in, so a row can
// hold it as an ordinary effect pointer. Taking a set row twice changes nothing more, while add
// rows build up: two jump_range_up add 30.
template <auto Member, auto Value>
void set(game_system& state) {
    state.*Member = Value;
}

template <auto Member, int Amount>
void add(game_system& state) {
    state.*Member += Amount;
}

// Amounts come in whole tenths: 3 adds 0.3 and -5 takes away 0.5. Dividing by 10.0 keeps the
// fraction, where an integer 10 would turn both into 0.
template <auto Member, int Tenths>
void add_tenths(game_system& state) {
    state.*Member += Tenths / 10.0;
}

// Writes to the map cells that exist at the moment of taking, so a cell made later does not get
// the value. The parameter is there only to fit the effect signature.
template <auto Member, int Value>
void set_on_map(game_system&) {
    for (auto& cell : all<map_cell>()) cell.*Member = Value;
}

void give_glass_sword(game_system& state) {
    constexpr int most_swords_to_add_to = 4;
    state.glass_sword = true;
    state.glass_sword_uses = 0; // The cracks of an earlier run's sword are not this one's.
    // A count from 1 to 4 grows by one, so 3 becomes 4; outside that range only the flag and the
    // use counter change.
    if (in_range(state.max_knifes, 1, most_swords_to_add_to)) ++state.max_knifes;
}

void give_more_hp(game_system& state) {
    // Stored rather than added, so a repeat leaves 4 here and not 8, yet still raises health by
    // another 4.
    state.upg_more_hp = 4;
    state.player_hp += state.upg_more_hp;
}

using enum upgrade_key;
using g = game_system;

// Rows must stand in the order of upgrade_key; image and text_row need not follow it. A row that
// leaves out its last two fields has no seen flag and joins the strip each time, as the curses do.
// Rows with no_text are listed as never, which keeps -1 out of the strip's text rows.
constexpr catalogue_row catalogue[] = {
    {heal, 2, 18, add<&g::player_hp, 1>, nullptr, listing::never},
    {heal2, 3, 19, add<&g::player_hp, 2>, nullptr, listing::never},
    {heal3, 4, 20, add<&g::player_hp, 3>, nullptr, listing::never},
    {heal4, 5, 21, add<&g::player_hp, 4>, &g::app_heal_4, listing::never},
    {retribution, 6, 22, set<&g::retribution, true>, &g::app_retribution},
    {jump_range_up, 7, 23, add<&g::jump_range, 15>, &g::app_jump_range},
    {magnet_knife, 8, 24, set<&g::knife_get_distance, true>, &g::app_knife_get_distance},
    {pierce_knife, 9, 25, set<&g::pierce_knife, true>, &g::app_pierce_knife},
    {bullet_deflect, 10, 26, set<&g::bullet_deflect, true>, &g::app_bullet_deflect},
    {slow_bubble_max, 11, 27, add<&g::slow_max_upg, 1>, &g::app_slow_max_upg},
    {slow_bullets, 12, 28, add_tenths<&g::slow_bullets, 3>, &g::app_slow_bullets},
    {reveal_map_some, 48, 29, set_on_map<&map_cell::reveal, 1>, &g::app_reveal_some,
     listing::never},
    {iframe_max, 14, 30, add<&g::max_iframes, 2>, &g::app_max_iframes},
    {slow_bubble_shield, 15, 31, set<&g::slow_bubble_shield, true>, &g::app_slow_bubble_shield},
    {slow_bubble_size, 16, 32, add_tenths<&g::slow_size_max, 3>, &g::app_slow_size_max},
    {slow_turns_max, 17, 33, add<&g::slow_max_turns, 2>, &g::app_slow_max_turns},
    {bullet_pierce, 18, 35, set<&g::bullet_pierce, true>, &g::app_bullet_pierce},
    {deflect_refill, 19, 36, set<&g::enemies_def_slow_refill, true>,
     &g::app_enemies_def_slow_refill},
    {reveal_boss_room_all, 20, 38, set<&g::boss_room_reveal_all, true>,
     &g::app_boss_room_reveal_all},
    {reveal_upgrade_all, 13, 40, set<&g::upgrade_room_reveal_all, true>,
     &g::app_upgrade_room_reveal_all},
    {reveal_all, 38, 41, set_on_map<&map_cell::reveal_time, 51>},
    {wake_up, 21, 42, set<&g::wake_up_max, 3>, &g::app_wake_up_max},
    {no_sword_bullets_slow, 22, 43, set<&g::no_sword_bullets_slow, true>,
     &g::app_no_sword_bullets_slow},
    {move_slow_recovery, 23, 44, set<&g::move_slow_recovery, true>, &g::app_move_slow_recovery},
    {move_slow_recovery_double, 24, 45, set<&g::move_slow_recovery_double, true>,
     &g::app_move_slow_recovery_double},
    {parry_iframe, 25, 46, set<&g::parry_iframe, 3>, &g::app_parry_iframe},
    {max_hp_up, 26, 48, add<&g::player_max_hp, 1>, nullptr, listing::never},
    {max_hp_up_2, 27, 49, add<&g::player_max_hp, 2>, nullptr, listing::never},
    {max_hp_up_3, 28, 50, add<&g::player_max_hp, 3>, nullptr, listing::never},
    {survival, 29, 51, set<&g::survival, true>, &g::app_survival},
    {glass_sword, 30, 52, give_glass_sword, &g::app_glass_sword},
    {berserker, 31, 53, set<&g::move_per_turn, 2>, &g::app_move_per_turn},
    {sword_fly_max, 32, 54, add<&g::sword_fly_turns, 1>, &g::app_sword_fly_turns},
    {sword_fly_return, 40, 55, add<&g::sword_fly_return, -2>, &g::app_sword_fly_return},
    {free_throw, 35, 57, set<&g::throw_cost_turn, false>, &g::app_throw_cost_turn},
    {combo_heal, 36, 58, set<&g::combo_heal, true>, &g::app_combo_heal},
    {combo_jump, 37, 59, add<&g::combo_jump_distance, 35>, &g::app_combo_jump_distance},
    {combo_land_sword, 57, 60, set<&g::combo_land_sword, true>, &g::app_combo_land_sword},
    {combo_bullet_slow, 41, 61, set<&g::combo_slow, true>, &g::app_combo_slow},
    {combo_time_decrease, 39, 62, add_tenths<&g::combo_time_decrease, -5>,
     &g::app_combo_time_decrease},
    {ping_pong, 33, 63, set<&g::ping_pong, true>, &g::app_ping_pong},
    {sword_boomerang, 41, 64, set<&g::knife_boomerang, true>, &g::app_knife_boomerang},
    {parry_2, 42, 65, set<&g::parry_2, true>, &g::app_parry_2},
    {sword_slow_affected, 43, 66, set<&g::sword_slow_affected, false>, &g::app_sword_slow_affected},
    {ap_grab_distance, 44, 67, set<&g::ap_orb_grab_distance, 30>, &g::app_ap_orb_grab_distance},
    {ap_grab_distance_plus, 45, 68, add<&g::ap_orb_grab_distance_plus, 20>,
     &g::app_ap_orb_grab_distance_plus, listing::first_time},
    {ap_orb_duration, 46, 69, add<&g::orb_max_turns, 3>, &g::app_orb_max_turns,
     listing::first_time},
    {no_sword_jump, 47, 70, set<&g::no_sword_jump, 20>, &g::app_no_sword_jump},
    {damage_slow_bubble, 34, 71, set<&g::slow_when_damage, true>, &g::app_slow_when_damage},
    {vortex, 49, 72, set<&g::vortex, true>, &g::app_vortex},
    {wounded_beast, 50, 73, set<&g::wounded_beast, true>, &g::app_wounded_beast},
    {slow_bullets_deflect, 51, 74, set<&g::slow_bullets_deflect, true>,
     &g::app_slow_bullets_deflect},
    {jump_max_slow, 52, 75, set<&g::jump_max_slow, true>, &g::app_jump_max_slow},
    {invincible_slow, 53, 76, set<&g::invincible_on_slow, true>, &g::app_invincible_on_slow},
    {side_jump, 54, 77, set<&g::side_jump, true>, &g::app_side_jump},
    {infinite_slow, 55, 78, set<&g::infinite_slow, true>, &g::app_infinite_slow},
    {more_hp, 56, 79, give_more_hp, &g::app_upg_more_hp},
    {reveal_boss_room_some, 0, catalogue_row::no_text, set_on_map<&map_cell::reveal_boss, 5>,
     nullptr, listing::never},
    {reveal_upgrade_some, 0, catalogue_row::no_text, set_on_map<&map_cell::reveal_upgrade, 5>,
     nullptr, listing::never},

    {curse_half_hp, 62, 188, set<&g::curse_half_hp, true>},
    {max_jump_less, 63, 189, set<&g::curse_max_jump_less, true>},
    {one_more_time, 64, 190, set<&g::curse_one_more_time, true>},
    {do_or_die, 65, 191, set<&g::curse_do_or_die, true>},
    {strong_bosses, 66, 192, set<&g::curse_strong_bosses, true>},
    {alt_chronosphere, 67, 193, set<&g::curse_alt_chronosphere, true>},
    {zoro, 68, 194, set<&g::curse_zoro, true>},
    {ap_double_shot, 69, 195, set<&g::curse_ap_double_shot, true>},
    {blind_heal, 70, 196, set<&g::curse_blind_heal, true>},
};

// Row i must hold the key numbered i, and the final count catches a table that stops short.
// Swapping heal and heal2 would put key 1 at index 0 and fail the build.
constexpr bool has_every_key_in_order() {
    int index = 0;
    for (const auto& row : catalogue)
        if (static_cast<int>(row.key) != index++) return false;
    return index == upgrade_key_count;
}
static_assert(has_every_key_in_order());

bool joins_the_strip(const catalogue_row& row) {
    const auto& rows = game().upgrades_descriptions;
    // The strip's own text rows serve as the memory of earlier takes. The first ap_orb_duration
    // finds no 69 and is listed; a second finds one and is not, though its effect still adds 3
    // turns.
    if (row.listed == listing::first_time) return std::ranges::count(rows, row.text_row) == 0;
    return row.listed == listing::each_time;
}

} // namespace

const catalogue_row& look_up(upgrade_key key) {
    return catalogue[static_cast<int>(key)];
}

bool marked_new(upgrade_key key) {
    // These two have flags but are never announced as new. Rows without a flag, such as max_hp_up,
    // give false below as well.
    if (key == heal4 || key == sword_fly_max) return false;
    const auto seen = look_up(key).seen;
    return seen && !(game().*seen);
}

void take_upgrade(upgrade_key key) {
    auto& state = game();
    const auto& row = look_up(key);
    row.effect(state);
    // Picture and text are pushed as a pair, which keeps the two lists in step by index.
    if (joins_the_strip(row)) {
        state.upgrades_collected.push_back(row.image);
        state.upgrades_descriptions.push_back(row.text_row);
    }
    // heal4 gets its flag here, since mark_seen passes it over.
    if (row.seen) state.*row.seen = true;
}

void mark_seen(upgrade_key key) {
    if (key == heal4) return; // It only counts once it has been drunk.
    if (const auto seen = look_up(key).seen) game().*seen = true;
}

} // namespace vantle
