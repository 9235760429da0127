/*
 * Runs the marker and the panel behind the map. The marker looks up the cell at its own `start`
 * while the cells slide beneath it, and from that cell it sets the background, the room's cleared
 * state and the place to warp to. `time` orders this: a room start or a move sets it back, which
 * reopens the cell lookup and holds back the exits until the slide is over.
 */
#include "world/map_player.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "upgrades/upgrade_get.h"
#include "world/bat_transition.h"
#include "world/map_grid.h"
#include "world/map_shapers.h"
#include "world/map_travel.h"

namespace vantle {
namespace {

constexpr int slide_duration = 15;
constexpr int room_start_time = -80;
/// Enemies get this long to appear before an empty room counts as cleared.
constexpr int earliest_clearing = 240;

constexpr double map_depth = -14991;
constexpr double map_depth_behind_bats = -509;
constexpr double panel_alpha = 0.8;

} // namespace

void map_player::on_create() {
    sprite = spr_map_player;
    depth = -9000;
    persistent = true;
    // The panel is persistent and `destroy_map` leaves it standing, so a later marker must not
    // make a second one.
    if (!exists<map_bg_render>()) create<map_bg_render>({45, 367}, -9999);
}

void map_player::on_room_start() {
    time = room_start_time;
    warp_room.reset();
}

void map_player::on_frame() {
    follow_big_map();
    count_up(time, 360);
    find_actual_room();
    resolve_cleared_room();
    if (actual_room) {
        game().background_img_index = actual_room->background_img_index;
        game().background_xscale = actual_room->background_xscale;
    }
    choose_warp_room();
    look_for_neighbours();
    visible = game().dead_time == 0;
}

void map_player::follow_big_map() {
    const bool open = game().map_toggle;
    count_down(beep);
    if (beep == 1 && open) play_sound(snd_map_beep);

    map_toggle_time = open ? map_toggle_time + 1 : 0;
    // Taken once per opening, at the 25th frame, so the player's own place can still be drawn
    // after the marker moves on.
    if (map_toggle_time == 25) my_place = cell_at(start);
    move_to(open ? start + big_map_shift : start);
}

void map_player::find_actual_room() {
    // From a room start at -80 the lookup repeats until `time` reaches 60, long enough to take in
    // the slide. After that the handle stays put until the next move.
    if (time >= 60) return;
    actual_room = cell_at(start);
    if (game().is_hub_room && game().this_biome_time < 100 && actual_room &&
        actual_room->status != cell_status::resolved) {
        actual_room->status = cell_status::resolved;
        debug_line("map player set room override");
    }
}

// Only a visited cell can pass. Puzzle cells are left to `follow_puzzle`, which has its own test
// for being solved.
void map_player::resolve_cleared_room() {
    map_cell* cell = actual_room.get();
    if (!cell || cell->status != cell_status::visited || cell->room_type == room_kind::puzzle ||
        !cell->is_current_room())
        return;
    if (game().room_time > earliest_clearing && !game().is_upgrade_room && !exists<enemy>() &&
        !exists<boss_object>() && !exists<big_boss>() && !exists<upgrade_get>())
        cell->status = cell_status::resolved;
}

void map_player::choose_warp_room() {
    const auto& g = game();
    // The map may be closed on a move whose slide is still to come.
    const bool choosing = g.warp_release == 0 || (warp_room && g.warp_release < travel_delay);
    // With no cell below, the last choice stands; a cell still without a room empties it.
    if (const map_cell* below = choosing ? cell_at(start) : nullptr) warp_room = below->room_ref;
    if (g.this_biome_time < first_travel_time) warp_room = current_room();
}

void map_player::look_for_neighbours() {
    for (const side toward : all_sides)
        there_is_room[toward] = time >= 2 && cell_at(start + map_step(toward));
}

// Waits out the slide, so `has_exit` keeps its old values while cells are in motion; from -80 that
// takes 96 frames. A side without a neighbour keeps its last `room_beside`.
void map_player::on_frame_end() {
    if (time <= slide_duration) return;
    for (const side toward : all_sides) {
        game().has_exit[toward] = there_is_room[toward];
        if (there_is_room[toward]) room_beside[toward] = cell_at(start + map_step(toward));
    }
}

void map_player::move_toward(side toward) {
    time = 0;
    game().last_exit_pos = toward;
    // Every cell is armed, since the one that moves the grid is picked only when the timer runs
    // down.
    for (auto& cell : all<map_cell>()) cell.timer[map_cell::slide_timer] = slide_duration;
}

void map_player::on_draw() {
    if (!game().draw_hud) return;
    if (game().map_toggle && my_place)
        draw_sprite(spr_map_player_last, image, my_place->position(), {});
    draw_self();
}

void map_bg_render::on_create() {
    persistent = true;
}

void map_bg_render::on_room_start() {
    if (current_room() == room_ending) destroy();
}

void map_bg_render::on_draw() {
    auto* marker = first<map_player>();
    if (!marker) return;
    depth = exists<bat_transition>() ? map_depth_behind_bats : map_depth;
    // Lower depths are drawn in front, so the cells cover the panel and the marker covers the
    // cells: -14991, -14992, -14993.
    for (auto& cell : all<map_cell>()) cell.depth = depth - 1;
    marker->depth = depth - 2;

    auto& g = game();
    if (!exists<map_cell>() || !g.draw_hud || g.dead_time > 0) return;
    const bool open = marker->position() != marker->start;
    // The big panel goes on shrinking for a while after closing, over the small one.
    ease(g.map_big_xscale, open ? 1 : 0, open ? 0.2 : 0.3);
    ease(g.map_big_yscale, open ? 1 : 0, open ? 0.2 : 0.3);
    if (!open) draw_sprite(spr_map_bg, 0, map_centre, {.alpha = panel_alpha});
    if (is_above(g.map_big_xscale, 0))
        draw_sprite(spr_map_bg_big, 0, marker->position(),
                    {.xscale = g.map_big_xscale, .yscale = g.map_big_yscale, .alpha = panel_alpha});
}

bool current_room_resolved() {
    const auto* marker = first<map_player>();
    return marker && marker->actual_room && marker->actual_room->status == cell_status::resolved;
}

void destroy_map() {
    destroy_all<map_cell>();
    destroy_all<map_player>();
}

// Room markers outlive `destroy_map`; left behind, they would bar their places to special rooms on
// a new map.
void end_world_map() {
    destroy_map();
    destroy_all<room_marker>();
}

} // namespace vantle
