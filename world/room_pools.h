#pragma once

#include "platform/platform.h"

#include <optional>
#include <vector>

namespace vantle {

// Worlds are numbered 1 to 4.

room_id hub_room_of(int world);
room_id big_boss_room_of(int world);
std::vector<room_id> ordinary_rooms_of(int world);
std::vector<room_id> miniboss_rooms_of(int world);
std::vector<room_id> altar_rooms();
/// The puzzle rooms and the combat rooms.
std::vector<room_id> puzzle_rooms();

bool is_big_boss_layout(room_id room);
bool is_hub_layout(room_id room);

/// Adds the current world's ordinary rooms to `normal_rooms` and shuffles it.
void room_list_create();

/// Takes a random room out of a pool; nothing if the pool is empty.
std::optional<room_id> draw_room(std::vector<room_id>& pool);
/// Takes a random room out of `normal_rooms`, or, once it has run dry, any of the world's ordinary
/// rooms, which another cell already holds.
room_id draw_room_even_if_dry();

} // namespace vantle
