#pragma once

#include <algorithm>
#include <cmath>

namespace vantle {

/// Reals closer than this count as equal, which is what lets an eased value arrive.
inline constexpr double tolerance = 0.00001;

constexpr bool about_equal(double a, double b) {
    return a - b < tolerance && b - a < tolerance;
}
constexpr bool is_below(double a, double b) {
    return b - a >= tolerance;
}
constexpr bool is_above(double a, double b) {
    return a - b >= tolerance;
}
constexpr bool at_least(double a, double b) {
    return !is_below(a, b);
}
constexpr bool at_most(double a, double b) {
    return !is_above(a, b);
}

/// Both ends included.
constexpr bool in_range(double value, double low, double high) {
    return value >= low && value <= high;
}

constexpr int sign(double value) {
    return is_above(value, 0) ? 1 : is_below(value, 0) ? -1 : 0;
}

/// To the nearest whole number; a half goes to the even neighbour.
inline int rounded(double value) {
    return static_cast<int>(std::lrint(value));
}
inline int floored(double value) {
    return static_cast<int>(std::floor(value));
}

constexpr double eased(double value, double target, double fraction) {
    return value + (target - value) * fraction;
}
/// Closes `fraction` of the remaining gap. Call it once a frame.
constexpr void ease(double& value, double target, double fraction) {
    value = eased(value, target, fraction);
}

/// Lowers a counter by one unless it has run out.
template <class Number>
constexpr void count_down(Number& counter) {
    if (counter > 0) counter -= 1;
}
/// Raises a counter by one unless it has reached `limit`.
constexpr void count_up(int& counter, int limit) {
    if (counter < limit) ++counter;
}

/// A position or an offset in pixels; y grows downward.
struct point {
    double x = 0;
    double y = 0;

    constexpr point() = default;
    /// Takes any mix of whole numbers and reals, so that `{cell * 20, y}` just works.
    template <class X, class Y>
    constexpr point(X at_x, Y at_y) : x(static_cast<double>(at_x)), y(static_cast<double>(at_y)) {}

    constexpr point operator+(point other) const { return {x + other.x, y + other.y}; }
    constexpr point operator-(point other) const { return {x - other.x, y - other.y}; }
    constexpr point operator-() const { return {-x, -y}; }
    constexpr point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr point& operator+=(point other) { return *this = *this + other; }
    constexpr bool operator==(const point&) const = default;
};

constexpr point eased(point value, point target, double fraction) {
    return value + (target - value) * fraction;
}
constexpr void ease(point& value, point target, double fraction) {
    value = eased(value, target, fraction);
}

inline double distance(point a, point b) {
    const point gap = b - a;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

// Angles are degrees, counter-clockwise on the screen: 0 is right, 90 is up.

/// From 0 up to 360; 0 when the two points are the same.
double direction_between(point from, point to);
/// The offset of a step of `length` along `degrees`; exact at the four right angles.
point along(double degrees, double length = 1);
/// `offset` turned about the origin.
point turned(point offset, double degrees);
/// The same angle, from 0 up to 360.
double normal_angle(double degrees);
/// The shortest turn from `from` to `to`, from -180 up to 180.
double angle_difference(double to, double from);

/// Holds its left and top edges but not its right and bottom ones.
struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr rect() = default;
    /// Between two opposite corners, in any order.
    constexpr rect(point a, point b)
        : left(std::min(a.x, b.x)), top(std::min(a.y, b.y)), right(std::max(a.x, b.x)),
          bottom(std::max(a.y, b.y)) {}
    template <class L, class T, class R, class B>
    constexpr rect(L x1, T y1, R x2, B y2) : rect(point{x1, y1}, point{x2, y2}) {}

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr rect moved(point by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    constexpr bool contains(point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    /// Rectangles that only share an edge do not overlap.
    constexpr bool overlaps(const rect& other) const {
        return is_below(left, other.right) && is_below(other.left, right) &&
               is_below(top, other.bottom) && is_below(other.top, bottom);
    }
};

/// The gap between two rectangles; 0 when they touch or overlap.
inline double distance(const rect& a, const rect& b) {
    return distance(point{}, {std::max({a.left - b.right, b.left - a.right, 0.0}),
                              std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

} // namespace vantle
