#pragma once

#include "platform/maths.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantle {

using polyline = std::vector<point>;

/// Square cells from the room's origin, each free or blocked.
class path_grid {
public:
    path_grid(int columns, int rows, double cell_size);

    void clear();
    /// Blocks every cell that `area` overlaps.
    void block(const rect& area);
    bool is_blocked(point at) const;

    /// A shortest way through cell centres, with diagonal steps that cut no corner. There is none
    /// when either end lies in a blocked cell or off the grid.
    std::optional<polyline> find_path(point from, point to) const;

private:
    bool is_free(int column, int row) const;
    int cell_at(point at) const;

    int columns_;
    int rows_;
    double cell_size_;
    std::vector<std::uint8_t> blocked_;
};

/// The same way with its corners rounded off; the ends stay.
polyline smoothed(const polyline& way);

/// An instance's progress along a path. While one is active it replaces the motion by speed.
class path_walk {
public:
    double speed = 0; ///< Pixels a frame; may be changed on the way.

    /// Lays `way` so that it begins at `from`. At its end a copy is laid from there, and so on.
    void start(polyline way, point from, double pixels_a_frame);
    void stop() { way_.clear(); }
    bool active() const { return !way_.empty(); }
    /// One frame's step; gives the new position.
    point advance();

private:
    polyline way_;
    point offset_;
    std::size_t leg_ = 0;
    double along_leg_ = 0;
};

} // namespace vantle
