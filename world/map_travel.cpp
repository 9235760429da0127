/*
 * Turns the map key and the directions into an open or shut map, a sliding grid and at last a
 * change of room. `warp_on_world` picks the early or the normal rules by the world's clock, and
 * both hand their moves to `move_over_map`. While the map is open they put `warp_release` back to
 * zero; once it is shut, `travel_to_chosen_room` counts it up and travels at 25.
 * `map_input_refresh` spaces out the moves, while `map_reset` and `player_is_warping` block the
 * key.
 */
#include "world/map_travel.h"

#include "core/game_system.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "upgrades/upgrade_get.h"
#include "world/bat_transition.h"
#include "world/map_grid.h"
#include "world/map_player.h"

namespace vantle {
namespace {

constexpr int arrival_time = 180;
constexpr int input_lock = 15;
constexpr int stick_repeat = 16;
constexpr double stick_threshold = 0.45;
constexpr int rest_before_moves = 30;

bool direction_given(side toward) {
    const auto& g = game();
    const per_side<bool> pressed{{g.kup || g.gamepad_dup, g.kdown || g.gamepad_ddown,
                                  g.kleft || g.gamepad_dleft, g.kright || g.gamepad_dright}};
    const point stick = pad_stick(g.gamepad_id);
    const bool held = stick.x * step_x(toward) + stick.y * step_y(toward) >= stick_threshold;
    return pressed[toward] || (held && g.analog_timer % stick_repeat == 0);
}

/// Of several directions in one frame, the last that leads anywhere wins.
void move_over_map(map_player& marker, const player& hero, bool cleared_rooms_only) {
    // In either case the grid would slide and the player would not follow.
    if (hero.is_exiting > 0 || game().this_biome_time < first_travel_time) return;
    for (const side toward : {side::left, side::right, side::up, side::down}) {
        if (!direction_given(toward) || !marker.there_is_room[toward]) continue;
        const map_cell* beside = cell_at(map_centre + map_step(toward));
        if (!beside || (cleared_rooms_only && beside->status != cell_status::resolved)) continue;
        marker.move_toward(toward);
        game().map_input_refresh = input_lock;
    }
}

bool may_flip() {
    const auto& g = game();
    return g.gamestate == game_state::playing && !g.player_is_warping && g.map_reset == 0;
}

void follow_normal_rules(map_player& marker, const player& hero) {
    auto& g = game();
    const bool settled =
        g.room_time > 175 && hero.idle_time > rest_before_moves && !exists<upgrade_get>();
    // A map opened under the early rules must still close: the hero cannot settle behind it.
    if (!settled && !g.map_toggle) return;

    if ((key_pressed(key::lshift) || key_pressed(key::tab) || g.gamepad_y) && may_flip()) {
        g.map_toggle = !g.map_toggle;
        if (g.map_toggle) {
            g.map_was_toggled = true;
            g.last_exit_pred.reset();
        }
    }
    if (!settled || !g.map_toggle || g.map_input_refresh > 0) return;
    if (!exists<enemy_parent>()) move_over_map(marker, hero, true);
    // The zero has to be restored here because the travel fires only when the count equals 25:
    // once past that, a closed map leads nowhere until it has been opened again.
    g.warp_release = 0;
}

void follow_early_rules(map_player& marker, const player& hero) {
    auto& g = game();
    const bool map_key = key_pressed(key::lshift) || g.gamepad_y;
    const bool close_key = g.map_toggle && (key_pressed(key::space) || g.gamepad_a);
    if ((map_key || close_key) && may_flip()) {
        if (g.map_toggle) g.map_was_toggled = true;
        g.map_toggle = !g.map_toggle;
        g.map_reset = input_lock;
    }
    if (!g.map_toggle || g.map_input_refresh > 0 || hero.idle_time <= rest_before_moves) return;
    g.warp_release = 0;
    move_over_map(marker, hero, false);
}

} // namespace

void warp_on_world() {
    auto* marker = first<map_player>();
    const auto* hero = first<player>();
    if (!marker || !hero) return;
    game().get_input();
    if (game().this_biome_time > early_rules_end)
        follow_normal_rules(*marker, *hero);
    else
        follow_early_rules(*marker, *hero);
}

void count_down_map_locks() {
    count_down(game().map_input_refresh);
    count_down(game().map_reset);
}

void hold_map_on_arrival() {
    auto& g = game();
    if (g.this_biome_time < arrival_time) g.player_is_warping = true;
    // Cleared on frame 181 alone, not on every later one, so that a portal that raises the flag
    // afterwards keeps it raised.
    if (g.this_biome_time == arrival_time + 1) g.player_is_warping = false;
}

void travel_to_chosen_room() {
    auto* marker = first<map_player>();
    auto& g = game();
    if (!marker || !exists<player>() || g.map_toggle) return;
    // Two cells may hold the same puzzle room, so it is the cell that tells whether we have moved.
    if (++g.warp_release != travel_delay || !marker->warp_room || marker->is_home()) return;
    // Replaced only now, as `is_home` above had to see the cell of the room being left.
    marker->hero_cell = cell_at(map_centre);
    release_bats(500, {0, 0, room_width, 240});
    go_to_room(*marker->warp_room);
}

} // namespace vantle
