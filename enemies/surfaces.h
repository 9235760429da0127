#pragma once

#include "player/surface.h"

#include <array>

namespace vantle {

/// The order in which a walker tries them. The last that fits wins, so in a corner it takes the
/// floor or the ceiling.
inline constexpr std::array walker_surfaces{right_wall_angle, left_wall_angle, floor_angle,
                                            ceiling_angle};

/// How far from itself a walker feels for a block.
inline constexpr double surface_probe = 15;

constexpr bool is_surface_angle(double angle) {
    return is_level_angle(angle) || is_wall_angle(angle);
}

inline point away_from_surface(double footing, double length) {
    return along(footing + 90, length);
}

/// 1 when `offset` leads to the right of something standing on the surface, -1 to its left, else 0.
inline int side_along_surface(double footing, point offset) {
    const point ahead = along(footing);
    return sign(offset.x * ahead.x + offset.y * ahead.y);
}

} // namespace vantle
