/*
 * Decides whether convex outlines overlap by looking for a direction in which their shadows lie
 * apart; if no edge of either shape gives one, they overlap. A point is treated as a shape with
 * one corner, and the distance to a point builds on that test before it measures the edges.
 */
#include "platform/convex.h"

#include <limits>
#include <utility>

namespace vantle::detail {

namespace {

double dot(point a, point b) {
    return a.x * b.x + a.y * b.y;
}

point edge_of(const convex& shape, int corner) {
    // The remainder joins the last corner back to the first.
    return shape.corners[(corner + 1) % shape.count] - shape.corners[corner];
}

// The stretch the shape covers along the axis. It needs at least one corner.
std::pair<double, double> shadow_on(const convex& shape, point axis) {
    double low = dot(shape.corners[0], axis);
    double high = low;
    for (int i = 1; i < shape.count; ++i) {
        const double reach = dot(shape.corners[i], axis);
        low = std::min(low, reach);
        high = std::max(high, reach);
    }
    return {low, high};
}

/// Whether an edge of `a` has the two shapes on different sides. All our shapes are symmetric about
/// their centre, so half of the edges give every direction.
bool edge_parts(const convex& a, const convex& b) {
    for (int i = 0; i < a.count / 2; ++i) {
        const point edge = edge_of(a, i);
        const double length = vantle::distance(point{}, edge);
        // An edge without length has no direction, and dividing by it would spoil the axis.
        if (length < tolerance) continue;
        const point axis{-edge.y / length, edge.x / length};
        const auto [a_low, a_high] = shadow_on(a, axis);
        const auto [b_low, b_high] = shadow_on(b, axis);
        if (at_most(a_high, b_low) || at_most(b_high, a_low)) return true;
    }
    return false;
}

} // namespace

convex outline_of(const rect& area) {
    convex shape;
    shape.add({area.left, area.top});
    shape.add({area.right, area.top});
    shape.add({area.right, area.bottom});
    shape.add({area.left, area.bottom});
    return shape;
}

convex ellipse_in(const rect& bounds) {
    // A circle of diameter 1, built once. Multiplying by width and height stretches it to fit: 0.5
    // across a width of 10 lands 5 from the centre.
    static const convex circle = [] {
        convex unit;
        for (int i = 0; i < convex::most_corners; ++i)
            unit.add(along(i * 360.0 / convex::most_corners, 0.5));
        return unit;
    }();
    convex shape;
    for (const point corner : circle.corners)
        shape.add(bounds.centre() + point{corner.x * bounds.width(), corner.y * bounds.height()});
    return shape;
}

bool overlap(const convex& a, const convex& b) {
    return !edge_parts(a, b) && !edge_parts(b, a);
}

bool contains(const convex& shape, point at) {
    convex dot_shape;
    dot_shape.add(at);
    // A single corner has no edges, so testing the shape's own is enough.
    return !edge_parts(shape, dot_shape);
}

double distance(const convex& shape, point to) {
    if (contains(shape, to)) return 0;
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < shape.count; ++i) {
        const point edge = edge_of(shape, i);
        // How far along the edge the nearest spot lies, as a fraction. For an edge from (0, 0) to
        // (10, 0) and the point (13, 4) it is 1.3, clamped to 1, so the foot is (10, 0) and the
        // distance 5. The tolerance avoids dividing by zero.
        const double reach =
            dot(to - shape.corners[i], edge) / std::max(dot(edge, edge), tolerance);
        const point foot = shape.corners[i] + edge * std::clamp(reach, 0.0, 1.0);
        least = std::min(least, vantle::distance(foot, to));
    }
    return least;
}

} // namespace vantle::detail
