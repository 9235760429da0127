/*
 * Converts between screen offsets and angles in degrees, folding angles into 0 up to 360 first so
 * that right angles can be matched exactly.
 */
#include "platform/maths.h"

#include <numbers>

namespace vantle {
namespace {
constexpr double radians_a_degree = std::numbers::pi / 180;
}

double normal_angle(double degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const double turn = std::fmod(degrees, 360);
    // A tiny negative turn plus 360 can round to 360 itself, which is out of range, so it becomes
    // 0.
    return turn >= 0 ? turn : turn + 360 < 360 ? turn + 360 : 0;
}

double angle_difference(double to, double from) {
    // From 350 to 10: -340 + 180 = -160, which folds to 200, less 180 gives 20.
    return normal_angle(to - from + 180) - 180;
}

double direction_between(point from, point to) {
    const point gap = to - from;
    if (gap.y == 0) return gap.x < 0 ? 180 : 0;
    if (gap.x == 0) return gap.y < 0 ? 90 : 270;
    // Negated because y grows downward while angles run counter-clockwise.
    return normal_angle(std::atan2(-gap.y, gap.x) / radians_a_degree);
}

point along(double degrees, double length) {
    const double angle = normal_angle(degrees);
    if (angle == 0) return {length, 0};
    if (angle == 90) return {0, -length};
    if (angle == 180) return {-length, 0};
    if (angle == 270) return {0, length};
    return point{std::cos(angle * radians_a_degree), -std::sin(angle * radians_a_degree)} * length;
}

point turned(point offset, double degrees) {
    const point axis = along(degrees);
    return {offset.x * axis.x - offset.y * axis.y, offset.x * axis.y + offset.y * axis.x};
}

} // namespace vantle
