/*
 * Turns a room into a text of blocks and air, and scores how alike two such texts are by laying
 * one over the other in 20 ways and keeping the best fit.
 */
#include "tools/playtest/room_likeness.h"

#include "rooms/solid.h"

#include <algorithm>

namespace vantle {
namespace {

constexpr int columns = 16;
constexpr int rows = 12;
constexpr point first_cell{90, 30};

/// One way to lay a plan over another.
struct overlay {
    bool mirrored;
    bool upside_down;
    int right;
    int down;
};

// Mirroring comes before the nudge: column 0, mirrored and moved by -1, lands on column 14. Both
// plans must have 192 characters, as the index is not checked against their length.
int blocks_shared(const std::string& one, const std::string& other, overlay how) {
    int shared = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = (how.mirrored ? columns - 1 - column : column) + how.right;
            const int y = (how.upside_down ? rows - 1 - row : row) + how.down;
            shared += one[row * columns + column] == '#' && x >= 0 && x < columns && y >= 0 &&
                      y < rows && other[y * columns + x] == '#';
        }
    }
    return shared;
}

} // namespace

std::string room_plan() {
    std::string plan;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            plan += at_point<solid>(first_cell + point{column, row} * cell_size) ? '#' : '.';
    return plan;
}

double likeness(const std::string& one, const std::string& other) {
    int shared = 0;
    for (const bool mirrored : {false, true})
        for (const bool upside_down : {false, true})
            for (const auto& [right, down] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                shared = std::max(shared,
                                  blocks_shared(one, other, {mirrored, upside_down, right, down}));
    // Plans of 40 and 50 blocks that share 30 have 60 between them, so their likeness is 0.5.
    const auto in_either = std::ranges::count(one, '#') + std::ranges::count(other, '#') - shared;
    // Two empty plans would divide zero by zero, so they count as equal.
    return in_either == 0 ? 1 : shared / static_cast<double>(in_either);
}

} // namespace vantle
