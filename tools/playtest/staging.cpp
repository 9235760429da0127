/*
 * Takes a headless game to a chosen room by writing the state that a journey there would have left
 * and then entering the room. `jump_to_room` picks the way: a room of no world is entered
 * directly, a hub through `step_into_world`, any other through `step_into_room`, which first makes
 * sure of a generated map. On that map the marker's cell, the direction of its last move and the
 * entered room have to agree, so they are set together.
 */
#include "tools/playtest/staging.h"

#include "core/game_system.h"
#include "platform/files.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_travel.h"
#include "world/room_pools.h"
#include "world/world_enter.h"

#include <algorithm>

namespace vantle {
namespace {

bool holds(const std::vector<room_id>& pool, room_id room) {
    return std::ranges::count(pool, room) > 0;
}

std::optional<room_kind> kind_in_world(room_id room, int world) {
    if (room == hub_room_of(world) || holds(ordinary_rooms_of(world), room))
        return room_kind::normal;
    if (room == big_boss_room_of(world)) return room_kind::big_boss;
    if (holds(miniboss_rooms_of(world), room)) return room_kind::boss;
    if (holds(altar_rooms(), room)) return room_kind::upgrade;
    if (holds(puzzle_rooms(), room)) return room_kind::puzzle;
    return std::nullopt;
}

bool in_finished_world(int world) {
    return game().world == world && game().world_generated && exists<map_player>();
}

} // namespace

std::optional<int> world_of(room_id room, int preferred) {
    // The preferred world goes first, so a room that several worlds share stays in it. The clamp
    // turns a preferred world of 0 into 1.
    for (const int world : {std::clamp(preferred, 1, last_world), 1, 2, 3, 4})
        if (kind_in_world(room, world)) return world;
    return std::nullopt;
}

void step_into_world(headless_game& session, int world) {
    auto& g = game();
    // A player comes into a world from the one before it, or else by way of the castle, which
    // leaves only the arms of the old map.
    if (world != g.world + 1) end_world_map();
    g.on_tutorial = false;
    g.throw_enabled = true;
    // Raises the run's time to at least ten seconds but keeps a longer one.
    g.this_run_time = std::max(g.this_run_time, 10 * normal_frame_rate);
    // `arrive_in_world` watches this clock to see when the early rules are over, so it has to
    // start again here.
    g.this_biome_time = 0;
    g.last_exit_pos.reset();
    session.enter(hub_room_of(world));
}

void arrive_in_world(headless_game& session, int world) {
    step_into_world(session, world);
    await_hero(session);
    while (game().this_biome_time <= early_rules_end) session.run();
}

map_cell& put_room_beside(side toward, room_id room) {
    const map_cell& here = *first<map_player>()->hero_cell;
    map_cell* found = here.neighbour(toward);
    map_cell& cell = found ? *found : create<map_cell>(here.start + map_step(toward));
    // All these fields are set for a found cell as well as for a new one, so that nothing stays of
    // the room a neighbour held before.
    cell.room_ref = room;
    cell.room_type = kind_in_world(room, game().world).value_or(room_kind::normal);
    cell.status = cell_status::unvisited;
    cell.doors = {};
    cell.arena_drawn = true;
    cell.life_time = map_cell::clock_stop;
    return cell;
}

// Asking for the current world first matters for altars and puzzle rooms: from world 3 they are
// entered in world 3, without a journey to world 1.
void step_into_room(headless_game& session, room_id room, side entry) {
    const auto world = world_of(room, game().world);
    if (!world) throw fatal_error(std::string{name_of(room)} + " belongs to no world");
    if (!in_finished_world(*world)) arrive_in_world(session, *world);
    // Taken only after the arrival above, which may bring in a new map with its own marker.
    auto& marker = *first<map_player>();
    while (first<map_cell>()->timer[map_cell::slide_timer] > map_player::slide_moment)
        session.run();

    // Coming in by the left door means having left the last room by the right one, so the new cell
    // goes to the right of the hero's and the marker moves that way.
    const side exit = opposite(entry);
    marker.hero_cell = put_room_beside(exit, room);
    marker.move_toward(exit);
    game().last_exit_pred = exit;
    session.enter(room);
}

void await_hero(headless_game& session) {
    constexpr int patience = 10'000;
    for (int frame = 0; frame < patience; ++frame) {
        const auto* hero = first<player>();
        // Tested before a frame is run, so a hero who already stands free costs none.
        if (hero && hero->visible && !exists<player_exit_anim>() && !exists<world_enter>()) return;
        session.run();
    }
    throw fatal_error("no hero came into " + std::string{name_of(current_room())});
}

void jump_to_room(headless_game& session, room_id room) {
    const auto world = world_of(room, game().world);
    if (!world)
        session.enter(room);
    else if (is_hub_layout(room))
        step_into_world(session, *world);
    else
        step_into_room(session, room);
}

} // namespace vantle
