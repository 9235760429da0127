#include "world/door_placement.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "world/bat_transition.h"
#include "world/exit_sides.h"
#include "world/map_player.h"
#include "world/map_travel.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace vantle {
namespace {

/// How the tries for one side's door go: at random along the wall, then a cell further in.
struct door_search {
    int wall = 0; ///< The row or column of the first tries.
    int first_candidate = 0;
    int last_candidate = 0;
    std::array<int, 5> step_in_after{}; ///< Each of these tries is the last at its depth.
    int last_try = 0;                   ///< After it they start at the wall again.
};

constexpr per_side<door_search> door_searches{{{
    {20, 80, 340, {10, 20, 40, 50, 70}, 80},
    {260, 80, 340, {10, 20, 30, 40, 50}, 60},
    {80, 60, 220, {10, 20, 30, 40, 50}, 60},
    {400, 60, 220, {10, 20, 30, 40, 50}, 60},
}}};

constexpr int refill_period = 9;
constexpr int shuffle_period = 35;
constexpr int last_shuffle = 799;
constexpr int door_wait = 20;
/// Added in the hub of a world that has only just begun.
constexpr int new_hub_door_wait = 130;
constexpr double new_door_depth = 5;

void refill_candidates(side wall) {
    const door_search& search = door_searches[wall];
    auto& candidates = game().door_candidates[wall];
    candidates.clear();
    for (int place = search.first_candidate; place <= search.last_candidate; place += cell_size)
        candidates.push_back(place);
}

point door_place(side wall, int candidate, int cells_in) {
    const auto line =
        door_searches[wall].wall - (step_x(wall) + step_y(wall)) * cells_in * cell_size;
    const int along_wall = candidate + cell_size / 2;
    return step_x(wall) == 0 ? point{along_wall, line} : point{line, along_wall};
}

point next_try(side wall) {
    const door_search& search = door_searches[wall];
    auto& candidates = game().door_candidates[wall];
    int& tries = game().door_tries[wall];
    ++tries;
    if (wall == side::up) debug_line(fmt::format("up tries {}", tries));

    const auto cells_in =
        std::ranges::count_if(search.step_in_after, [&](int n) { return tries > n; });
    if (tries % refill_period == 0 || candidates.empty()) refill_candidates(wall);
    if (tries > search.last_try) {
        tries = 1;
        debug_line(fmt::format("{} ROOM POS LOOP", name_of(wall)));
    }

    const auto chosen = candidates.begin() + random_int(0, static_cast<int>(candidates.size()) - 1);
    const point place = door_place(wall, *chosen, static_cast<int>(cells_in));
    candidates.erase(chosen);
    return place;
}

/// A door that finds its spot bad removes itself, and the next frame tries again, for as long as it
/// takes: without its door a room would have no hero or no way out.
void place_doors(const map_player& marker) {
    auto& g = game();
    const int wait = door_wait + (g.is_hub_room && g.this_biome_time < 600 ? new_hub_door_wait : 0);
    const int door_qtde = std::accumulate(g.has_exit.values.begin(), g.has_exit.values.end(), 0);
    if (!g.world_generated || g.room_time <= wait || g.map_toggle || g.world <= 0 ||
        count<exit_sides>() >= door_qtde || !marker.is_home())
        return;

    for (const side wall : {side::down, side::up, side::right, side::left}) {
        if (!g.has_exit[wall] || g.exit_created[wall] || !marker.there_is_room[wall]) continue;
        const std::optional<point> saved = marker.hero_cell->doors[wall];
        auto& door = create<exit_sides>(saved ? *saved : next_try(wall), new_door_depth);
        door.face(wall);
        door.on_saved_spot = saved.has_value();
        g.exit_created[wall] = true;
        // In a corner two doors could share a cell, and the player would leave by the wrong one.
        if (!saved && door.overlapping<exit_sides>()) door.destroy();
    }
}

void release_arrival_bats() {
    constexpr std::array calm_rooms{room_logo, room_base, room_title, room_HUB_HUB,
                                    room_intro_intro};
    if (game().room_time == 0 && std::ranges::count(calm_rooms, current_room()) == 0)
        release_bats(200, {0, 0, room_width, 290});
}

} // namespace

void begin_world_frame() {
    release_arrival_bats();
    const auto* marker = first<map_player>();
    if (!marker || current_room() == room_title || current_room() == room_ending) return;

    auto& g = game();
    g.world_generated = g.boss_room_created == g.max_boss_rooms &&
                        g.upgrade_room_created == g.max_upgrade_rooms &&
                        g.main_boss_rooms_created == 1;
    place_doors(*marker);
    if (g.world_generated && exists<player>()) warp_on_world();
}

std::vector<point> places_tried_for_door(side wall) {
    const door_search& search = door_searches[wall];
    std::vector<point> places;
    for (int cells_in = 0; cells_in <= std::ssize(search.step_in_after); ++cells_in)
        for (int at = search.first_candidate; at <= search.last_candidate; at += cell_size)
            places.push_back(door_place(wall, at, cells_in));
    return places;
}

void reset_door_placement() {
    game().exit_created = {};
    game().door_tries = {};
    game().entry_played = false;
    for (const side wall : all_sides) refill_candidates(wall);
}

void shuffle_door_candidates() {
    if (game().room_time % shuffle_period != 0 || game().room_time > last_shuffle) return;
    for (const side wall : {side::down, side::up, side::right, side::left})
        shuffle(game().door_candidates[wall]);
}

} // namespace vantle
