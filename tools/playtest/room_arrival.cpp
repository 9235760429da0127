/*
 * Steps the hero into a room and judges what appears there against deadlines on the room's own
 * frame counter. check_arrival first fills the empty places beside the room, then waits for the
 * four doors, then for a hero at rest and the last spawner to go; only after that are the hero's
 * place and the enemies judged. Faults are gathered in the report and do not stop the run. False
 * comes back only when that last wait fails.
 */
#include "tools/playtest/room_check.h"

#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "tools/playtest/staging.h"
#include "world/exit_sides.h"
#include "world/map_player.h"
#include "world/room_pools.h"

#include <fmt/core.h>

#include <algorithm>

namespace vantle {
namespace {

/// The budget is only spent before this frame of a room.
constexpr int enemies_due = 300;
/// A later door would not leave the hero time to come in and call the enemies.
constexpr int doors_due = 230;
/// A door that has lasted this long has passed its own tests.
constexpr int proven_door_age = 5;

// Waits out the map's slide before adding rooms. The same ordinary room serves for each empty
// side; a side that already has a neighbour keeps it.
void surround_with_rooms(headless_game& session) {
    while (first<map_cell>()->timer[map_cell::slide_timer] > 0) session.run();
    for (const side toward : all_sides)
        if (!first<map_player>()->hero_cell->neighbour(toward))
            put_room_beside(toward, ordinary_rooms_of(game().world).front());
}

const exit_sides* door_on(side wall) {
    for (const auto& door : all<exit_sides>())
        if (door.side == wall && door.time >= proven_door_age) return &door;
    return nullptr;
}

void check_doors(headless_game& session, room_report& report) {
    while (game().room_time < doors_due && !std::ranges::all_of(all_sides, door_on)) session.run();
    // Taken when the wait ends: the frame in which the last door was proven, or the deadline if
    // one is missing.
    report.slowest_doors = std::max(report.slowest_doors, game().room_time);
    for (const side wall : all_sides)
        if (!door_on(wall))
            report.faults.insert(fmt::format("no {} door by frame {}", name_of(wall), doors_due));
}

void check_hero(side entry, room_report& report) {
    const auto& hero = *first<player>();
    const auto* door = hero.overlapping<exit_sides>();
    if (!door || door->side != entry || hero.overlapping<parent_solid>())
        report.faults.insert(fmt::format("the hero comes in at {}, not in the {} doorway",
                                         picture_place(hero.position()), name_of(entry)));
}

void check_enemies(room_id room, room_report& report) {
    const auto among = [&](const auto& pool) { return std::ranges::count(pool, room) > 0; };
    const auto& g = game();
    // Too many enemies are as much a fault as too few, but only ordinary rooms are held to the
    // budget.
    if (among(ordinary_rooms_of(g.world)) && count<enemy>() != g.max_enemies)
        report.faults.insert(
            fmt::format("{} of the budget's {} enemies appear", count<enemy>(), g.max_enemies));
    if (among(miniboss_rooms_of(g.world)) && !exists<boss_object>())
        report.faults.insert("no miniboss appears");
    if (is_big_boss_layout(room) && !exists<big_boss>()) report.faults.insert("no boss appears");
    // Tests the position alone, so an enemy whose edge merely touches a block passes.
    for (const auto& foe : all<enemy_parent>())
        if (at_point<parent_solid>(foe.position()))
            report.faults.insert("an enemy starts inside the block at " +
                                 picture_place(foe.position()));
}

} // namespace

// Rounds down and adds 1: a point 2.5 cells from the left is in column 3.
std::string picture_place(point at) {
    return fmt::format("row {} column {}", floored(at.y / cell_size) + 1,
                       floored(at.x / cell_size) + 1);
}

bool check_arrival(headless_game& session, room_id room, side entry, room_report& report) {
    step_into_room(session, room, entry);
    surround_with_rooms(session);
    check_doors(session, report);

    // If the wait for doors runs to frame 230, 70 frames are left for this one. The hero may not
    // exist yet, so the pointer is tested first.
    const auto all_here = [] {
        const auto* hero = first<player>();
        return hero && hero->visible && hero->enemies_created && !exists<enemy_spawner>();
    };
    while (game().room_time < enemies_due && !all_here()) session.run();
    if (!all_here()) {
        report.faults.insert(fmt::format("no hero rests in the {} doorway by frame {}",
                                         name_of(entry), enemies_due));
        // The checks below dereference the hero, so they cannot run.
        return false;
    }
    check_hero(entry, report);
    check_enemies(room, report);
    return true;
}

} // namespace vantle
