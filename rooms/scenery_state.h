#pragma once

#include "core/side.h"

#include <array>

namespace vantle {

/// What the blocks, backdrops and weather share, or keep between rooms.
struct scenery_state {
    int background_img_index = 0;
    int background_xscale = 0;
    int solid_index_variant = 0;           ///< Varies the block tiles from run to run.
    int tile_sprite = 0;                   ///< The tile set of the room's tile layers.
    int scenary_part_move = 0;             ///< A copy of the hero's turn pulse.
    std::array<int, 100> game_seed_list{}; ///< The castle's backdrop image, by `level`.

    int castle_y_sol_offset = 0;
    int castle_y_sol_time = 0;
    int castle_y_sol_speed = 39; ///< Frames for each pixel of the castle's bob.
    side castle_y_sold_dir = side::up;

    // The title screen's weather.
    int rain_time = 0;
    int bat_time = 0;
};

} // namespace vantle
