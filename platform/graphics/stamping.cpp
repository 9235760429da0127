// The scanline blitter: every sprite, glyph and surface is drawn here.

#include "platform/graphics/pen.h"

#include <cstdint>
#include <cstring>

namespace vantle::detail {

namespace {

constexpr double far_off = 1e6;
// At this scale one target pixel already steps 500 texels. `draw_stamp` refuses anything smaller,
// which also keeps zero out of the divisions in `stamp_transformed`.
constexpr double smallest_scale = 0.002;
/// Keeps a sample that falls exactly between two texels on the same side in every row.
constexpr double nudge = 1.0 / 1024;

unsigned channel(pixel of, int shift) {
    return of >> shift & 0xff;
}

// A tint channel counts as itself plus one, so 255 leaves the source unchanged and 127 halves it:
// 200 * 128 >> 8 is 100. The result has no alpha; the painters work that out from the texel.
pixel tinted(pixel source, pixel tint) {
    const auto part = [&](int shift) {
        return channel(source, shift) * (channel(tint, shift) + 1) >> 8 << shift;
    };
    return part(0) | part(8) | part(16);
}

// The weights add up to 256, so white stays 255. The multiplication copies the grey into all three
// colour channels and leaves alpha at 0.
pixel greyed(pixel source) {
    return ((channel(source, 0) * 77 + channel(source, 8) * 150 + channel(source, 16) * 29) >> 8) *
           0x010101;
}

/// Draws a stamp at its own size and upright.
template <class Paint>
void stamp_plainly(const stamp& source, point at, bool copy_rows, Paint paint) {
    bitmap& target = *pen.target;
    // Rounds to the nearest pixel with an exact half going down: 10.5 gives 10.
    // `stamp_transformed` nudges its samples to match, so both paths put an unscaled stamp in the
    // same place.
    const int x = floored(at.x - source.anchor.x + 0.5 - nudge);
    const int y = floored(at.y - source.anchor.y + 0.5 - nudge);
    const int left = std::max(x, 0);
    const int count = std::min(x + source.width, target.width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, target.height); ++row) {
        // Skips the clipped columns: with x at -3, drawing starts at column 0 with texel 3.
        const pixel* from = source.art.row(source.top + row - y) + source.left + left - x;
        pixel* to = target.row(row) + left;
        if (copy_rows)
            std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(pixel));
        else
            for (int i = 0; i < count; ++i) paint(to[i], from[i]);
    }
}

/// Narrows the columns `first` up to `last` to those where `start + step * column` is inside
/// `size`, give or take one.
void narrow(double start, double step, int size, double& first, double& last) {
    // A step near zero would blow up the divisions below. The row is then wholly inside or wholly
    // outside, and `last = first` marks it as empty.
    if (std::abs(step) < 1e-9) {
        if (start < 0 || start >= size) last = first;
        return;
    }
    // A negative step swaps the two ends, hence the min and max below. Start -3, step 0.5 and size
    // 8 give 6 and 22.
    const double enter = -start / step;
    const double leave = (size - start) / step;
    first = std::max(first, std::min(enter, leave));
    last = std::min(last, std::max(enter, leave) + 1);
}

/// Walks the target's rows and looks each pixel up in the stamp.
template <class Paint>
void stamp_transformed(const stamp& source, point at, const sprite_style& style, Paint paint) {
    bitmap& target = *pen.target;
    const point axis = along(style.angle);
    // How far the texel position moves for one target pixel to the right; `a_row` is the same for
    // one pixel down. Both undo the turn and the scale: an axis of (1, 0) and a scale of 2 give
    // half a texel a column.
    const point a_column{axis.x / style.xscale, -axis.y / style.yscale};
    const point a_row{axis.y / style.xscale, axis.x / style.yscale};
    const point at_zero =
        source.anchor + a_column * (0.5 - at.x) + a_row * (0.5 - at.y) + point{nudge, nudge};

    const point half{source.width / 2.0, source.height / 2.0};
    const point middle = half - source.anchor;
    const double centre_y =
        at.y + middle.x * style.xscale * axis.y + middle.y * style.yscale * axis.x;
    // Half the height of the box around the turned stamp. The absolute values keep it positive for
    // mirrored scales and any angle.
    const double reach =
        std::abs(half.x * style.xscale * axis.y) + std::abs(half.y * style.yscale * axis.x);
    // Clamped while still a double, since a far larger value would not fit an int.
    const int top = floored(std::clamp<double>(centre_y - reach, 0, target.height));
    const int bottom = floored(std::clamp<double>(centre_y + reach + 1, 0, target.height));

    // Fixed point with 16 fraction bits: a step of 0.5 is 32768. Every row starts afresh from
    // doubles, so truncation does not add up from row to row.
    const auto fixed = [](double value) { return static_cast<std::int64_t>(value * 65536); };
    const std::int64_t u_step = fixed(a_column.x);
    const std::int64_t v_step = fixed(a_column.y);
    const auto width = static_cast<std::uint64_t>(source.width);
    const auto height = static_cast<std::uint64_t>(source.height);
    const auto stride = static_cast<std::uint64_t>(source.art.width);
    const pixel* texels = source.art.row(source.top) + source.left;

    for (int row = top; row < bottom; ++row) {
        const point start = at_zero + a_row * row;
        double first = 0;
        double last = target.width;
        narrow(start.x, a_column.x, source.width, first, last);
        narrow(start.y, a_column.y, source.height, first, last);
        if (first >= last) continue;
        const int left = static_cast<int>(first);
        std::int64_t u = fixed(start.x + a_column.x * left);
        std::int64_t v = fixed(start.y + a_column.y * left);
        pixel* const end = target.row(row) + static_cast<int>(last);
        for (pixel* to = target.row(row) + left; to < end; ++to, u += u_step, v += v_step) {
            // A negative position turns into a huge unsigned number, so one comparison for each
            // axis rejects both sides. `narrow` is only approximate; this test is what keeps reads
            // inside the stamp.
            const auto column = static_cast<std::uint64_t>(u >> 16);
            const auto line = static_cast<std::uint64_t>(v >> 16);
            if (column < width && line < height) paint(*to, texels[line * stride + column]);
        }
    }
}

/// `shade` gives the colour that a texel is drawn in.
template <class Shade>
void stamp_shaded(const stamp& source, point at, const sprite_style& style, bool keeps_colours,
                  Shade shade) {
    const unsigned weight = weight_of(style.alpha);
    const auto stamp_with = [&](bool copy_rows, auto paint) {
        if (style.xscale == 1 && style.yscale == 1 && style.angle == 0)
            stamp_plainly(source, at, copy_rows, paint);
        else
            stamp_transformed(source, at, style, paint);
    };
    const auto weigh = [weight](pixel texel) { return ((texel >> 24) + 1) * weight >> 8; };

    // The case is chosen once, outside the pixel loops, so that normal drawing carries no test for
    // mode or weight in each pixel.
    if (pen.mode != blend_mode::normal) {
        stamp_with(false, [=, mode = pen.mode](pixel& to, pixel texel) {
            if (texel >> 24) to = combined(to, shade(texel), weigh(texel), mode);
        });
    } else if (weight == full_weight) {
        // Rows may be copied whole only if the shade keeps the colours and no texel needs
        // blending.
        stamp_with(keeps_colours && source.is_opaque, [=](pixel& to, pixel texel) {
            if (texel >= opaque)
                to = shade(texel) | opaque;
            else if (texel >> 24)
                to = blended(to, shade(texel), texel >> 24);
        });
    } else {
        stamp_with(false, [=](pixel& to, pixel texel) {
            if (texel >> 24) to = blended(to, shade(texel), weigh(texel));
        });
    }
}

} // namespace

pixel combined(pixel under, pixel over, unsigned weight, blend_mode mode) {
    if (mode == blend_mode::normal) return blended(under, over, weight);
    // The target keeps its alpha. With weight 128, 100 over 200 counts as 50 and gives 250 or 150;
    // sums stop at 255 and differences at 0.
    pixel result = under & opaque;
    for (const int shift : {0, 8, 16}) {
        const unsigned below = channel(under, shift);
        const unsigned above = channel(over, shift) * weight >> 8;
        result |= (mode == blend_mode::add ? std::min(below + above, 255U)
                                           : below - std::min(below, above))
                  << shift;
    }
    return result;
}

void draw_stamp(const stamp& source, point at, const sprite_style& style) {
    if (!pen.target || source.width <= 0 || source.height <= 0) return;
    const auto is_usable = [](double scale) {
        return in_range(std::abs(scale), smallest_scale, far_off);
    };
    // Written as negations so that a NaN alpha or position, which fails every comparison, is
    // refused too.
    if (!(style.alpha >= 1.0 / full_weight) || !is_usable(style.xscale) ||
        !is_usable(style.yscale) || !(std::abs(at.x) + std::abs(at.y) < far_off))
        return;

    const point place = at - pen.origin;
    const auto tint = static_cast<pixel>(style.tint);
    if (style.look == sprite_look::silhouette)
        stamp_shaded(source, place, style, false, [tint](pixel) { return tint; });
    else if (style.look == sprite_look::grey)
        stamp_shaded(source, place, style, false,
                     [tint](pixel p) { return greyed(tinted(p, tint)); });
    else if (style.tint == white)
        stamp_shaded(source, place, style, true, [](pixel p) { return p; });
    else
        stamp_shaded(source, place, style, false, [tint](pixel p) { return tinted(p, tint); });
}

} // namespace vantle::detail
