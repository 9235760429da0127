#pragma once

// Short cuts to a place in a run, for tools and tests. From there on the real game takes over: a
// generated map, doors that place themselves, and a hero that comes in through one of them.

#include "core/side.h"
#include "tools/playtest/headless_game.h"
#include "world/map_cell.h"

#include <optional>

namespace vantle {

/// The world whose pools hold the room, `preferred` if they do; nothing for a room outside them.
std::optional<int> world_of(room_id room, int preferred = 1);

/// Goes to a world's hub as its portal would. No frame is run.
void step_into_world(headless_game& session, int world);

/// `step_into_world`, then on until the hero rests in the hub and the world's looser first seconds
/// are over.
void arrive_in_world(headless_game& session, int world);

/// Makes the cell on that side of the player's, new if need be, an unvisited one that holds `room`.
map_cell& put_room_beside(side toward, room_id room);

/// Starts `room` as if the player had come in by its door on `entry`, first arriving in the room's
/// world if that is not the current one. No frame of the room itself is run.
void step_into_room(headless_game& session, room_id room, side entry = side::left);

/// Runs until the hero has come in and stands free. A `fatal_error` if it never does.
void await_hero(headless_game& session);

/// Any room, by whichever of the above suits it.
void jump_to_room(headless_game& session, room_id room);

} // namespace vantle
