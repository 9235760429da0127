#pragma once

#include <optional>

#include "platform/platform.h"
#include "world/map_cell.h"

namespace vantle {

/// The hero's mark on the map. It never moves: the cells slide under it.
struct map_player : object<map_player> {
    /// The cell under the marker.
    handle<map_cell> actual_room;
    /// The room that the big map points at.
    std::optional<room_id> warp_room;
    int time = 0;
};

/// Whether the room under the marker has been cleared; false where there is no map.
bool current_room_resolved();

/// Removes every cell, walker, arm and room marker, and the hero's marker.
void destroy_world_map();

} // namespace vantle
