#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

// A surface is known by the angle of whatever stands on it.
constexpr double floor_angle = 0;
constexpr double right_wall_angle = 90;
constexpr double ceiling_angle = 180;
constexpr double left_wall_angle = 270;

constexpr double surface_angle(side block_side) {
    constexpr per_side<double> angles{
        {ceiling_angle, floor_angle, left_wall_angle, right_wall_angle}};
    return angles[block_side];
}
constexpr bool is_wall_angle(double angle) {
    return angle == right_wall_angle || angle == left_wall_angle;
}
constexpr bool is_level_angle(double angle) {
    return angle == floor_angle || angle == ceiling_angle;
}

/// Surfaces are tried in this order and the last found wins, so in a corner it is never the wall.
inline constexpr std::array clinging_order{side::right, side::left, side::down, side::up};

constexpr point offset_toward(side way, double length) {
    return {step_x(way) * length, step_y(way) * length};
}

/// On which sides of something a block lies.
struct solid_sides {
    bool down_solid = false;
    bool up_solid = false;
    bool right_solid = false;
    bool left_solid = false;

    template <class Block>
    void measure_sides(const instance& thing, double reach) {
        down_solid = thing.overlapping<Block>({0, reach}) != nullptr;
        up_solid = thing.overlapping<Block>({0, -reach}) != nullptr;
        right_solid = thing.overlapping<Block>({reach, 0}) != nullptr;
        left_solid = thing.overlapping<Block>({-reach, 0}) != nullptr;
    }

    bool by_wall() const { return left_solid || right_solid; }
    bool by_floor_or_ceiling() const { return down_solid || up_solid; }
    bool by_any_block() const { return by_wall() || by_floor_or_ceiling(); }
};

} // namespace vantle
