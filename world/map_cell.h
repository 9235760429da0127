#pragma once

#include <array>
#include <optional>

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

/// What a cell's room is for. `boss` is a miniboss, `upgrade` an altar, `puzzle` also covers combat
/// rooms.
enum class room_kind { normal, big_boss, boss, upgrade, puzzle };

/// How far the player has got with a room.
enum class cell_status { unvisited, revealed, visited, resolved };

struct door_spot {
    double x = 0;
    double y = 0;
};

/// One room of the world map: its record, its share of the map's generation, and its icon.
struct map_cell : object<map_cell> {
    /// Armed by every door exit and map move; the grid slides as it runs down.
    static constexpr int slide_timer = 0;

    std::optional<room_id> room_ref;
    room_kind room_type = room_kind::normal;
    cell_status status = cell_status::unvisited;
    /// Where each door was accepted, so that it stands there again on the next visit.
    per_side<std::optional<door_spot>> doors;

    // Written on every cell by the map upgrades.
    int reveal = 0;
    int reveal_time = 0;
    int reveal_boss = 0;
    int reveal_upgrade = 0;

    int background_img_index = 0;
    int background_xscale = 1;
    bool big_map = false;
};

} // namespace vantle
