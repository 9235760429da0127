/*
 * Tests instances' masks against each other and against points, lines, rectangles and circles.
 * Each test builds a body, which pairs the mask with its upright bounding box; the box rejects
 * cheaply, and an exact convex outline is built when the box cannot settle the matter. Searches
 * walk a kind's members in order, skip the dead and the excepted one, and return the first that
 * passes or the one with the lowest score. Bouncing and gaps between instances use boxes alone,
 * and nearest and furthest use positions.
 */
#include "platform/collision.h"

#include "platform/convex.h"
#include "platform/sprite.h"

namespace vantle {
namespace {

using detail::convex;

/// Null without a mask, or when a scale of 0 leaves nothing of it.
inline const mask_shape* mask_of(const instance& owner) {
    // A mask sprite set on the instance takes the place of the sprite it shows.
    const sprite_info& sprite = info(owner.mask != sprite_id::none ? owner.mask : owner.sprite);
    if (sprite.masks.empty() || owner.xscale == 0 || owner.yscale == 0) return nullptr;
    // A lone mask serves every image of the sprite; otherwise the current image picks its own.
    return sprite.masks.size() == 1 ? sprite.masks.data() : &sprite.masks[sprite.wrap(owner.image)];
}

inline rect scaled(const instance& owner, const mask_shape& mask) {
    return {mask.bounds.left * owner.xscale, mask.bounds.top * owner.yscale,
            mask.bounds.right * owner.xscale, mask.bounds.bottom * owner.yscale};
}

// Turns the mask's centre about the instance's position, then finds how far the turned shape
// reaches to each side. A rectangle 4 wide and 2 high at 90 degrees has reaches of 1 and 2, so its
// box is 2 wide and 4 high.
rect turned_box(const instance& owner, const mask_shape& mask) {
    const rect local = scaled(owner, mask);
    const point axis = along(owner.angle);
    const point middle = local.centre();
    const point centre = owner.position() + point{middle.x * axis.x - middle.y * axis.y,
                                                  middle.x * axis.y + middle.y * axis.x};
    const auto reach = [&](double across, double down) {
        const point half{local.width() / 2 * across, local.height() / 2 * down};
        // The two half sides add up at a rectangle's corner, while an ellipse reaches the root of
        // their squares, which is less at a slant.
        return mask.is_ellipse ? distance(point{}, half) : std::abs(half.x) + std::abs(half.y);
    };
    const point half{reach(axis.x, axis.y), reach(axis.y, axis.x)};
    return {centre - half, centre + half};
}

inline rect box_of(const instance& owner, const mask_shape& mask) {
    if (owner.angle != 0) return turned_box(owner, mask);
    rect box = scaled(owner, mask);
    box.left += owner.x;
    box.right += owner.x;
    box.top += owner.y;
    box.bottom += owner.y;
    return box;
}

/// An instance's mask where it stands. Most tests are settled by the box alone.
struct body {
    // Held by reference, so a body must not outlive its instance. The box is fixed at construction
    // while the outline reads the current position, so build a new body after a move.
    const instance& owner;
    const mask_shape* mask;
    point offset;
    rect box;

    explicit body(const instance& of) : owner(of), mask(mask_of(of)) {
        // Without a mask the box means nothing, so callers check the mask before they use the box,
        // the outline or `fills_box`.
        if (mask) box = box_of(of, *mask);
    }
    body(const instance& of, point moved_by) : body(of) {
        offset = moved_by;
        box = box.moved(moved_by);
    }

    // A rectangle at a quarter turn is its own box, so the box test is already exact.
    bool fills_box() const {
        return !mask->is_ellipse && (owner.angle == 0 || std::fmod(owner.angle, 90) == 0);
    }

    convex outline() const {
        const rect local = scaled(owner, *mask);
        convex shape = mask->is_ellipse ? detail::ellipse_in(local) : detail::outline_of(local);
        const point axis = along(owner.angle);
        for (int i = 0; i < shape.count; ++i) {
            const point p = shape.corners[i];
            // The corners are turned about the instance's origin first and moved afterwards; the
            // other order would swing them around the world's origin.
            shape.corners[i] = owner.position() + offset +
                               point{p.x * axis.x - p.y * axis.y, p.x * axis.y + p.y * axis.x};
        }
        return shape;
    }

    bool overlaps(const body& other) const {
        if (!mask || !other.mask || !box.overlaps(other.box)) return false;
        // Outlines are built just when a slanted or round mask is involved.
        return (fills_box() && other.fills_box()) || detail::overlap(outline(), other.outline());
    }
};

template <class Test>
instance* first_passing(const kind& among, const instance* except, Test test) {
    for (instance* each : among.members)
        if (each != except && each->alive() && test(*each)) return each;
    return nullptr;
}

/// The instance with the lowest `score`; the older wins a tie.
template <class Score>
instance* lowest(const kind& among, const instance* except, Score score) {
    instance* best = nullptr;
    double best_score = 0;
    for (instance* each : among.members) {
        if (each == except || !each->alive()) continue;
        // The first candidate is taken whatever its score, as the starting 0 is no real score. The
        // strict comparison keeps the earlier member on a tie.
        if (const double its_score = score(*each); !best || its_score < best_score) {
            best = each;
            best_score = its_score;
        }
    }
    return best;
}

// Left squared because it is used for ranking, and the root would not change the order.
double squared_gap(const instance& from, point to) {
    const point gap = to - from.position();
    return gap.x * gap.x + gap.y * gap.y;
}

} // namespace

rect instance::box() const {
    const mask_shape* shape = mask_of(*this);
    // Without a mask this is an empty rectangle at the position, so gaps are then measured from
    // that point.
    return shape ? box_of(*this, *shape) : rect{position(), position()};
}

bool instance::overlaps(const instance& other, point offset) const {
    return &other != this && other.alive() && body{*this, offset}.overlaps(body{other});
}

instance* instance::first_overlap(const kind& among, point offset) const {
    if (among.living == 0) return nullptr;
    // Built once and reused against every candidate.
    const body own{*this, offset};
    return first_passing(among, this,
                         [&](const instance& each) { return own.overlaps(body{each}); });
}

// Finds the blocked axes by trying the step along x and y separately, then mirrors the direction.
// A direction of 30 becomes 150 when x is blocked; if y is blocked too it turns to -150, straight
// back.
void instance::bounce(const kind& against) {
    const auto is_blocked = [&](point offset) {
        // The box is read anew at each call, so the tests after the move back start from the
        // previous position.
        const rect area = box().moved(offset);
        return first_passing(against, this, [&](const instance& each) {
            const body other{each};
            return other.mask && other.box.overlaps(area);
        });
    };
    // Must be taken before the move back, which would make it zero.
    const point entered = position() - previous;
    const bool is_inside = is_blocked({});
    if (is_inside) move_to(previous);

    // The step that took it in tells which face it met, even if it has been braked since.
    const point step = is_inside && entered != point{} ? entered : velocity();
    bool mirror_x = is_blocked({step.x, 0});
    bool mirror_y = is_blocked({0, step.y});
    // Neither axis alone is blocked when a corner is met head on, so the whole step decides and
    // reverses both.
    if (!mirror_x && !mirror_y) mirror_x = mirror_y = is_blocked(step);
    if (mirror_x) direction = normal_angle(180 - direction);
    if (mirror_y) direction = normal_angle(-direction);
}

bool covers(const instance& target, point at) {
    const body its{target};
    return its.mask && its.box.contains(at) && (its.fills_box() || contains(its.outline(), at));
}

bool crosses(const instance& target, point from, point to) {
    const body its{target};
    if (!its.mask || !its.box.overlaps({from, to})) return false;
    // A segment is a convex shape of two corners, so the general overlap test handles it.
    convex segment;
    segment.add(from);
    segment.add(to);
    return overlap(segment, its.fills_box() ? detail::outline_of(its.box) : its.outline());
}

bool meets_rect(const instance& target, const rect& area) {
    const body its{target};
    return its.mask && its.box.overlaps(area) &&
           (its.fills_box() || overlap(its.outline(), detail::outline_of(area)));
}

bool meets_circle(const instance& target, point centre, double radius) {
    const body its{target};
    // The outline lies within the box, so a box out of the circle's reach rules out the outline as
    // well.
    return its.mask && is_below(distance(its.box, rect{centre, centre}), radius) &&
           (its.fills_box() || is_below(distance(its.outline(), centre), radius));
}

instance* detail::first_at_point(const kind& among, point at, const instance* except) {
    return first_passing(among, except, [&](const instance& each) { return covers(each, at); });
}

instance* detail::first_on_line(const kind& among, point from, point to, const instance* except) {
    return first_passing(among, except,
                         [&](const instance& each) { return crosses(each, from, to); });
}

instance* detail::first_in_rect(const kind& among, const rect& area, const instance* except) {
    return first_passing(among, except,
                         [&](const instance& each) { return meets_rect(each, area); });
}

instance* detail::first_in_circle(const kind& among, point centre, double radius,
                                  const instance* except) {
    return first_passing(among, except,
                         [&](const instance& each) { return meets_circle(each, centre, radius); });
}

instance* detail::nearest_of(const kind& among, point to, const instance* except) {
    return lowest(among, except, [to](const instance& each) { return squared_gap(each, to); });
}

instance* detail::furthest_of(const kind& among, point to) {
    // Negated, so the lowest score belongs to the greatest distance.
    return lowest(among, nullptr, [to](const instance& each) { return -squared_gap(each, to); });
}

double detail::gap_to_kind(const instance& from, const kind& among) {
    const rect own = from.box();
    const auto gap = [&](const instance& each) { return vantle::distance(own, each.box()); };
    // Without this exception the instance would find itself when it belongs to the kind.
    const instance* closest = lowest(among, &from, gap);
    return closest ? gap(*closest) : far_away;
}

} // namespace vantle
