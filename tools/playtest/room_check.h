#pragma once

#include "core/side.h"
#include "platform/ids.h"
#include "platform/maths.h"
#include "tools/playtest/headless_game.h"

#include <set>
#include <string>

namespace vantle {

/// What the checks of a room found.
struct room_report {
    std::set<std::string> faults;
    int landings = 0;
    int door_places = 0;
    int spawn_places = 0;
    int slowest_doors = 0; ///< The room's frame in which its fourth door stood.
};

/// A place as a fault names it: by row and column of the room's picture, counted from 1.
std::string picture_place(point at);

/// Enters a room of the current world that has neighbours on all four sides. Its doors, the hero
/// and its enemies must all come in time. False if the hero did not.
bool check_arrival(headless_game& session, room_id room, side entry, room_report& report);

/// Empties the current room of enemies and jumps all over it. From wherever the hero can get to,
/// it must be able to go on to every door, enemy, prize, pedestal, offer and portal.
void check_reach(headless_game& session, room_report& report);

} // namespace vantle
