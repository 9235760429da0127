// A cell's clock, and the windows in which it takes a room or turns special.

#include "core/game_system.h"
#include "world/map_cell.h"
#include "world/map_grid.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"

#include <algorithm>

namespace vantle {
namespace {

/// The clocks stand still for this many frames of every room.
constexpr int clock_wait = 15;
constexpr int scan_period = 30;
constexpr int last_scan = 390;
constexpr int last_room_draw = 219;
constexpr int arena_draw = 450;
constexpr int puzzle_window = 287;

/// Keeps special rooms at least three doors from the marker.
constexpr double special_distance = 18;
constexpr double puzzle_distance = 20;

struct special_window {
    int life_time = 0;
    room_kind becomes = room_kind::normal;
    std::string_view log;
    bool minds_markers = true;
    bool extra_step = false; ///< Taking it also moves the clock on by one.
};

constexpr std::array<special_window, 12> special_windows{{
    {123, room_kind::big_boss, "big boss primeira tentativa"},
    {125, room_kind::big_boss, "big boss primeira tentativa"},
    {127, room_kind::boss, "boss primeira tentativa"},
    {129, room_kind::boss, "boss primeira tentativa"},
    {142, room_kind::big_boss, "big boss segunda tentativa"},
    {152, room_kind::upgrade, "upg primeira tentativa"},
    {154, room_kind::upgrade, "upg primeira tentativa", false},
    {156, room_kind::upgrade, "upg segunda GAMBIARRA", false, true},
    {158, room_kind::upgrade, "upg segunda tentativa"},
    {191, room_kind::boss, "boss segunda tentativa"},
    {197, room_kind::boss, "boss segunda GAMBIARRA", true, true},
    {199, room_kind::big_boss, "boss principal GAMBIARRA", true, true},
}};

bool suits(const map_cell& cell, room_kind special) {
    const auto& g = game();
    const bool dead_end = cell.exits == 1;
    switch (special) {
    case room_kind::big_boss:
        // Its doors are locked, so a room that has grown behind it since the scan would be lost.
        return dead_end && g.main_boss_rooms_created < 1 && !is_only_way_through(cell);
    case room_kind::boss: return dead_end && g.boss_room_created < g.max_boss_rooms;
    case room_kind::upgrade:
        return cell.exits <= 2 && g.upgrade_room_created < g.max_upgrade_rooms &&
               !under_arm(cell.start);
    case room_kind::puzzle:
        return dead_end && g.boss_room_created >= g.max_boss_rooms &&
               g.puzzle_room_created < g.max_puzzle_room;
    case room_kind::normal: break;
    }
    return false;
}

bool may_become(const map_cell& cell, room_kind special) {
    const double keep_off = special == room_kind::puzzle ? puzzle_distance : special_distance;
    // On the big map the marker may have wandered away from the room that the player is in.
    return cell.distance_to_marker() > keep_off && cell.room_ref != current_room() &&
           suits(cell, special) && reached_from_hub(cell);
}

} // namespace

void map_cell::tick_clock() {
    if (game().room_time > clock_wait) count_up(life_time, clock_stop);
}

void map_cell::scan_neighbours() {
    if (life_time <= 0 || life_time > last_scan || life_time % scan_period != 0) return;
    exits = 0;
    for (const side toward : all_sides) {
        scanned[toward] = neighbour(toward);
        has_exit[toward] = static_cast<bool>(scanned[toward]);
        exits += has_exit[toward];
    }
}

void map_cell::lay_arms() {
    if (!is_special() || created_cell_exit || life_time % 3 != 0) return;
    created_cell_exit = true;
    for (const side toward : {side::up, side::right, side::left, side::down}) {
        auto& arm = create<cell_exit>(start);
        arm.creator = this;
        arm.pointing = toward;
        if (room_type == room_kind::boss || room_type == room_kind::big_boss) arm.xscale = 2;
    }
}

void map_cell::mark_corner() {
    if (life_time < 180 || life_time % 90 != 0) return;
    const bool bends = exits == 2 && has_exit[side::left] != has_exit[side::right];
    if (!bends || under_arm(start)) {
        is_corner = false;
        return;
    }
    // A bend among nothing but corners keeps the mark it had.
    for (const auto& beside : scanned.values)
        if (beside && !beside->is_corner) is_corner = true;
}

void map_cell::draw_ordinary_room() {
    if (room_ref || life_time > last_room_draw) return;
    // While the pool is dry the cell waits for a pruned cell to give a room back. At its last
    // chance it takes a room that it will share rather than none, which no door could lead into.
    room_ref =
        life_time == last_room_draw ? draw_room_even_if_dry() : draw_room(game().normal_rooms);
}

room_id map_cell::room_to_enter() {
    if (!room_ref) room_ref = draw_room_even_if_dry();
    return *room_ref;
}

void map_cell::draw_arena() {
    if (room_type != room_kind::boss || arena_drawn) return;
    // A player who hurries over the big map can get here before the clock does.
    if (life_time != arena_draw && distance(start, map_centre) > map_spacing) return;
    arena_drawn = true;
    room_ref = draw_room(game().boss_rooms_list);
}

void map_cell::try_special_windows() {
    if (is_special()) return;
    if (life_time == puzzle_window + delete_cell && may_become(*this, room_kind::puzzle))
        become(room_kind::puzzle);

    const auto window = std::ranges::find(special_windows, life_time, &special_window::life_time);
    if (window == special_windows.end()) return;
    if ((window->minds_markers && on_room_marker(start)) || !may_become(*this, window->becomes))
        return;
    become(window->becomes);
    if (window->extra_step) ++life_time;
    debug_line(window->log);
}

void map_cell::become(room_kind special) {
    auto& g = game();
    room_type = special;
    // They belong to a layout that the cell is giving up.
    doors = {};
    create<room_marker>(start);
    switch (special) {
    case room_kind::big_boss:
        ++g.main_boss_rooms_created;
        room_ref = big_boss_room_of(g.world);
        break;
    case room_kind::boss: ++g.boss_room_created; break;
    case room_kind::upgrade:
        ++g.upgrade_room_created;
        if (room_ref) g.normal_rooms.push_back(*room_ref);
        room_ref = draw_room(g.upgrade_rooms_list);
        break;
    case room_kind::puzzle:
        ++g.puzzle_room_created;
        room_ref = pick(g.puzzle_rooms_list);
        break;
    case room_kind::normal: break;
    }
}

} // namespace vantle
