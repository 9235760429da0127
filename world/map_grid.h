#pragma once

// The lattice of the world map. Its rules work on where things lie on the small map, whichever
// map is being shown, so they never depend on an icon's picture or turn.

#include "core/side.h"
#include "platform/platform.h"

#include <vector>

namespace vantle {

struct map_cell;

/// Where the marker stands. The cell that lies here is the room it points at.
inline constexpr point map_centre{434, 47};
inline constexpr double map_spacing = 10;
/// The side of a cell's box, and of the marker's; distances on the map are gaps between boxes.
inline constexpr double map_box = 8;
/// From the small map to the big one.
inline constexpr point big_map_shift{-190, 70};

constexpr point map_step(side toward) {
    return point{step_x(toward), step_y(toward)} * map_spacing;
}

/// Null if the place is free.
map_cell* cell_at(point place);

/// The cells that a player can walk to from `from`. The world-boss room is reached but not passed
/// through, since its doors stay locked until the rest of the world is done; `wall` is not entered.
std::vector<const map_cell*> cells_reached(const map_cell& from, const map_cell* wall = nullptr);

bool reached_from_hub(const map_cell& cell);

/// Whether some room can be reached from the hub only through this one.
bool is_only_way_through(const map_cell& cell);

} // namespace vantle
