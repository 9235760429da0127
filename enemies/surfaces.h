#pragma once

#include "platform/maths.h"

#include <array>

namespace vantle {

// A surface is known by the angle of what stands on it.
inline constexpr double on_floor = 0;
inline constexpr double on_right_wall = 90;
inline constexpr double on_ceiling = 180;
inline constexpr double on_left_wall = 270;

/// The order in which a walker tries them. The last that fits wins, so in a corner it takes the
/// floor or the ceiling.
inline constexpr std::array walker_surfaces{on_right_wall, on_left_wall, on_floor, on_ceiling};

/// How far from itself a walker feels for a block.
inline constexpr double surface_probe = 15;

inline bool is_surface_angle(double angle) {
    return angle == on_floor || angle == on_right_wall || angle == on_ceiling ||
           angle == on_left_wall;
}

inline bool is_level(double surface_angle) {
    return surface_angle == on_floor || surface_angle == on_ceiling;
}

inline point away_from_surface(double surface_angle, double length) {
    return along(surface_angle + 90, length);
}

/// 1 when `offset` leads to the right of something standing on the surface, -1 to its left, else 0.
inline int side_along_surface(double surface_angle, point offset) {
    const point ahead = along(surface_angle);
    return sign(offset.x * ahead.x + offset.y * ahead.y);
}

} // namespace vantle
