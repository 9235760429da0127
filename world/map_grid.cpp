/*
 * Answers questions about the map's shape by searching the live cells anew on each call, with no
 * stored graph to keep in step as cells slide or vanish.
 */
#include "world/map_grid.h"

#include "core/game_system.h"
#include "world/map_cell.h"

#include <algorithm>

namespace vantle {

map_cell* cell_at(point place) {
    for (auto& cell : all<map_cell>())
        if (cell.start == place) return &cell;
    return nullptr;
}

std::vector<const map_cell*> cells_reached(const map_cell& from, const map_cell* wall) {
    std::vector<const map_cell*> reached{&from};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const map_cell& cell = *reached[next];
        if (cell.room_type == room_kind::big_boss) continue;
        for (const side toward : all_sides) {
            const map_cell* beside = cell.neighbour(toward);
            if (beside && beside != wall && std::ranges::count(reached, beside) == 0)
                reached.push_back(beside);
        }
    }
    return reached;
}

bool reached_from_hub(const map_cell& cell) {
    const map_cell* hub = game().hub_cell.get();
    return hub && std::ranges::count(cells_reached(*hub), &cell) > 0;
}

// Walks from the hub twice, once with this cell as a wall. The `+ 1` makes up for the cell itself:
// in a row hub-A-B, A gives 1 + 1 < 3, so true, while B gives 2 + 1 < 3, so false. The hub always
// counts; a cell out of reach never does.
bool is_only_way_through(const map_cell& cell) {
    const map_cell* hub = game().hub_cell.get();
    if (!hub) return false;
    return &cell == hub || cells_reached(*hub, &cell).size() + 1 < cells_reached(*hub).size();
}

} // namespace vantle
