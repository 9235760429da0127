#pragma once

#include "platform/maths.h"

#include <array>

namespace vantle::detail {

/// A convex outline: a segment, a turned rectangle or a many-sided stand-in for an ellipse.
struct convex {
    static constexpr int most_corners = 16;

    std::array<point, most_corners> corners;
    int count = 0;

    void add(point corner) { corners[count++] = corner; }
};

convex outline_of(const rect& area);
convex ellipse_in(const rect& bounds);

/// Outlines that only touch do not overlap.
bool overlap(const convex& a, const convex& b);
bool contains(const convex& shape, point at);
/// 0 for a point inside.
double distance(const convex& shape, point to);

} // namespace vantle::detail
