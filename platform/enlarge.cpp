/*
 * Resizes a picture in two passes: each row is widened into `wide_`, then the rows of the result
 * are copied or blended from those. `samples_along` works out beforehand, for each column and row
 * of the result, which source pixel it takes and how much of the next one. `prepare` keeps these
 * tables between calls and makes them anew only when a size changes, while the pixels are widened
 * again at every call.
 */
#include "platform/enlarge.h"

#include <algorithm>
#include <cmath>

namespace vantle {
namespace {

constexpr int whole_weight = 256;

using sample = enlarging_sample;

// `multiple` is `shown / source` rounded up, so `grown` is at least `shown`. From 2 pixels to 3,
// the multiple is 2 and `grown` is 4; the centres fall at 0.17, 1.5 and 2.83, which gives {0, 0},
// {0, 128} and {1, 0}: only the middle pixel blends.
std::vector<sample> samples_along(int source, int shown) {
    std::vector<sample> samples(static_cast<std::size_t>(shown));
    const int multiple = (shown + source - 1) / source;
    const int grown = source * multiple;
    for (int i = 0; i < shown; ++i) {
        // The pixel's centre, in the picture grown by the whole multiple.
        const double centre = (i + 0.5) * grown / shown - 0.5;
        const int left = std::clamp(static_cast<int>(std::floor(centre)), 0, grown - 1);
        const int right = std::min(left + 1, grown - 1);
        const int from = left / multiple;
        // Both neighbours often lie in the same grown source pixel; a blend would then change
        // nothing, and weight 0 lets the callers copy.
        const bool straddles = right / multiple != from;
        const double share = straddles ? std::clamp(centre - left, 0.0, 1.0) : 0.0;
        samples[static_cast<std::size_t>(i)] = {from, static_cast<int>(share * whole_weight)};
    }
    return samples;
}

pixel blend(pixel a, pixel b, int weight) {
    if (weight == 0) return a;
    constexpr pixel even = 0x00ff00ff;
    constexpr pixel odd = 0xff00ff00;
    const auto keep = static_cast<pixel>(whole_weight - weight);
    const auto take = static_cast<pixel>(weight);
    // Each channel has 16 bits of room and the two weights add up to 256, so a sum is at most 255
    // * 256 and cannot spill into the next channel.
    const pixel evens = (((a & even) * keep + (b & even) * take) >> 8) & even;
    // These channels are shifted down before the multiplication, which leaves them back in their
    // own place.
    const pixel odds = ((((a & odd) >> 8) * keep + ((b & odd) >> 8) * take)) & odd;
    return evens | odds;
}

} // namespace

void enlarge(const bitmap& picture, bitmap& out) {
    enlarger{}(picture, out.pixels.data(), out.width, out.height,
               static_cast<std::ptrdiff_t>(out.width * sizeof(pixel)));
}

void enlarger::prepare(const bitmap& picture, int width, int height) {
    const bool same_sizes = wide_.width == width && wide_.height == picture.height &&
                            source_width_ == picture.width &&
                            rows_.size() == static_cast<std::size_t>(height);
    if (same_sizes) return;
    columns_ = samples_along(picture.width, width);
    rows_ = samples_along(picture.height, height);
    wide_ = bitmap{width, picture.height};
    source_width_ = picture.width;
}

void enlarger::operator()(const bitmap& picture, pixel* out, int width, int height,
                          std::ptrdiff_t pitch) {
    // Also keeps `samples_along` from dividing by zero; `out` is left untouched.
    if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return;
    prepare(picture, width, height);

    // Widen every row of the picture once; the rows of the enlargement are copies or blends.
    for (int y = 0; y < picture.height; ++y) {
        const pixel* source = picture.row(y);
        pixel* target = wide_.row(y);
        for (int x = 0; x < width; ++x) {
            const sample column = columns_[static_cast<std::size_t>(x)];
            // The neighbour is read even at weight 0, so the last column needs the limit.
            const int next = std::min(column.from + 1, picture.width - 1);
            target[x] = blend(source[column.from], source[next], column.weight);
        }
    }
    // The pitch counts bytes and may exceed the row's pixels, so the step is made on a byte
    // pointer.
    auto* target_row = reinterpret_cast<std::byte*>(out);
    for (int y = 0; y < height; ++y, target_row += pitch) {
        const sample row = rows_[static_cast<std::size_t>(y)];
        const pixel* upper = wide_.row(row.from);
        auto* target = reinterpret_cast<pixel*>(target_row);
        if (row.weight == 0) {
            std::copy_n(upper, width, target);
            continue;
        }
        const pixel* lower = wide_.row(std::min(row.from + 1, picture.height - 1));
        for (int x = 0; x < width; ++x) target[x] = blend(upper[x], lower[x], row.weight);
    }
}

} // namespace vantle
