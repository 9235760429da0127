/*
 * Draws plain shapes straight into the pen's target, after moving them from drawing coordinates by
 * `pen.origin`. A pixel belongs to a shape if its centre does, a rule that `pixel_from` applies to
 * rows and columns alike while clipping to the target. `for_rows` picks the rows and `brush`
 * paints spans in them; outlines and circles are built from these, while a line is a stretched
 * stamp. With no target, nothing is drawn.
 */
#include "platform/draw.h"
#include "platform/graphics/pen.h"

namespace vantle {

using detail::pen;

namespace {

/// The first pixel, within 0 to `size`, whose centre lies at or past `edge`.
int pixel_from(double edge, int size) {
    // Pixel 2 has its centre at 2.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. Used for
    // both ends of a half-open span, this lets shapes that share an edge meet without gap or
    // overlap. The limit is applied before the cast, so a huge edge cannot overflow the int.
    return edge > 0 ? static_cast<int>(std::min<double>(std::ceil(edge - 0.5), size)) : 0;
}

/// Paints rows of one flat colour. Coordinates are the target's.
class brush {
public:
    brush(colour fill, double alpha)
        : fill_(static_cast<pixel>(fill) | detail::opaque), weight_(detail::weight_of(alpha)) {}

    void span(int row, double left, double right) const {
        if (weight_ == 0) return;
        pixel* to = pen.target->row(row) + pixel_from(left, pen.target->width);
        pixel* const end = pen.target->row(row) + pixel_from(right, pen.target->width);
        // Local copies, as writes through `to` could otherwise alias the members and force a
        // reload for each pixel.
        const pixel fill = fill_;
        const unsigned weight = weight_;
        if (pen.mode != blend_mode::normal)
            for (; to < end; ++to) *to = detail::combined(*to, fill, weight, pen.mode);
        else if (weight == detail::full_weight)
            for (; to < end; ++to) *to = fill;
        else
            for (; to < end; ++to) *to = detail::blended(*to, fill, weight);
    }

private:
    pixel fill_;
    unsigned weight_;
};

template <class Paint>
void for_rows(double top, double bottom, Paint paint) {
    const int end = pixel_from(bottom, pen.target->height);
    for (int row = pixel_from(top, pen.target->height); row < end; ++row) paint(row);
}

// Half the width of a circle at a height off its centre: radius 5 at 3 gives 4. Rows beyond the
// circle give 0, and so does a radius of zero or less, which leaves a ring without a hole.
double half_chord(double radius, double off_centre) {
    return radius > std::abs(off_centre) ? std::sqrt(radius * radius - off_centre * off_centre) : 0;
}

void fill_ring(point centre, double inner, double outer, colour fill, double alpha) {
    if (!pen.target) return;
    const point middle = centre - pen.origin;
    const brush paint{fill, alpha};
    for_rows(middle.y - outer, middle.y + outer, [&](int row) {
        const double wide = half_chord(outer, row + 0.5 - middle.y);
        const double hole = half_chord(inner, row + 0.5 - middle.y);
        // Where the hole is 0, both spans meet at the same pixel boundary, so no pixel is painted
        // twice and a translucent disc has no seam.
        paint.span(row, middle.x - wide, middle.x - hole);
        paint.span(row, middle.x + hole, middle.x + wide);
    });
}

} // namespace

void fill_rect(const rect& area, colour fill, double alpha) {
    if (!pen.target) return;
    const rect box = area.moved(-pen.origin);
    const brush paint{fill, alpha};
    for_rows(box.top, box.bottom, [&](int row) { paint.span(row, box.left, box.right); });
}

void outline_rect(const rect& area, colour ink, double alpha) {
    // So thin a box has no inside to leave open.
    if (area.width() <= 2 || area.height() <= 2) return fill_rect(area, ink, alpha);
    fill_rect({area.left, area.top, area.right, area.top + 1}, ink, alpha);
    fill_rect({area.left, area.bottom - 1, area.right, area.bottom}, ink, alpha);
    // The sides leave out the top and bottom rows, or translucent corners would be blended twice.
    // A box of 10 by 6 gets sides 4 high.
    fill_rect({area.left, area.top + 1, area.left + 1, area.bottom - 1}, ink, alpha);
    fill_rect({area.right - 1, area.top + 1, area.right, area.bottom - 1}, ink, alpha);
}

void fill_circle(point centre, double radius, colour fill, double alpha) {
    fill_ring(centre, 0, radius, fill, alpha);
}

void outline_circle(point centre, double radius, colour ink, double alpha) {
    // One pixel wide, centred on the radius: 5 gives a ring from 4.5 to 5.5.
    fill_ring(centre, radius - 0.5, radius + 0.5, ink, alpha);
}

void fill_ellipse(const rect& bounds, colour inner, colour outer, double alpha) {
    // The sizes are divisors below, so an empty box has to stop here.
    if (!pen.target || bounds.width() <= 0 || bounds.height() <= 0) return;
    const rect box = bounds.moved(-pen.origin);
    const unsigned weight = detail::weight_of(alpha);
    const int right = pixel_from(box.right, pen.target->width);
    for_rows(box.top, box.bottom, [&](int row) {
        for (int column = pixel_from(box.left, pen.target->width); column < right; ++column) {
            const point off = point{column + 0.5, row + 0.5} - box.centre();
            // 0 at the centre and 1 on the rim: in a box 20 wide, 5 pixels right of the centre
            // gives 0.5, an even mix of both colours.
            const double out = 2 * distance(point{}, {off.x / box.width(), off.y / box.height()});
            if (out > 1) continue;
            pixel& to = pen.target->row(row)[column];
            to = detail::combined(to, static_cast<pixel>(mix(inner, outer, out)), weight, pen.mode);
        }
    });
}

void draw_line(point from, point to, colour ink, double width, double alpha) {
    if (!pen.target) return;
    static const bitmap dot = [] {
        bitmap one{1, 1};
        one.pixels[0] = detail::opaque;
        return one;
    }();
    // A single pixel is stretched to the line's length and width, then turned about the middle of
    // its left edge, which sits on `from`. From (0, 0) to (30, 40) it becomes 50 long.
    detail::draw_stamp({.art = dot, .anchor = {0, 0.5}}, from,
                       {.xscale = distance(from, to),
                        .yscale = width,
                        .angle = direction_between(from, to),
                        .tint = ink,
                        .alpha = alpha,
                        .look = sprite_look::silhouette});
}

} // namespace vantle
