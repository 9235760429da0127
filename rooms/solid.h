#pragma once

#include "core/side.h"
#include "platform/platform.h"

#include <array>
#include <cmath>

namespace vantle {

/// The side of a cell of the play grid, in pixels.
inline constexpr double cell_size = 20;

/// The centre of the cell that holds `coordinate`, on either axis.
inline double cell_centre(double coordinate) {
    return coordinate - std::fmod(coordinate, cell_size) + cell_size / 2;
}

/// Anything that stops movement. On its own it is one loose cell of rubble.
struct parent_solid : object<parent_solid> {
    void on_create() override;
};

/// A block of a room: its position is its top-left corner, its scales are its size in cells.
struct solid : object<solid, parent_solid> {
    static constexpr int block_depth = 9;

    int time = 0;
    /// Which variant of its art the block shows.
    int cst_imgindex = 0;
    /// An altar's footing: solid, but the altar is drawn in its place.
    bool is_altar = false;

    /// How far down the block is drawn while it hovers. Whatever rests on it copies this.
    int y_sol_offset = 0;
    side y_sold_dir = side::up;
    int y_sol_speed = 1; ///< Frames for each pixel.
    int y_sol_time = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

    /// The four cells that touch the block only at a corner.
    std::array<point, 4> corner_cells() const;

private:
    void hover();
    void adopt_neighbours_hover();
    sprite_id art() const;
};

/// Lies unseen over every block with a side of four cells or more.
struct boundaries : object<boundaries> {};

/// Whether blocks hover here: in the castle hub and in the fifth world.
bool blocks_hover();

/// The hover of the block that `rider` touches, or `otherwise` if it touches none or blocks do not
/// hover here.
int hover_of_block_beside(const instance& rider, int otherwise);

} // namespace vantle
