/*
 * Scales a picture to another size and shows the room that way. For each pixel of the result,
 * neighbours_of picks two rows and two columns with a share for each pair, and mixed blends the
 * colours by those shares. The filter changes only the share, so the three kinds of scaling run
 * through the same code in stretched.
 */
#include "screens/pixel_perfect.h"

#include <algorithm>
#include <cmath>

namespace vantle {
namespace {

/// The two neighbouring rows or columns of the picture that one of the screen is mixed from.
struct neighbours {
    int before;
    int after;
    double share_of_after;
};

// Maps the middle of a target pixel back onto the picture. Going from 2 pixels to 4, index 1 lands
// at 1.5 / 2 - 0.5 = 0.25, so pixel 1 has a share of 0.25 when bilinear and 0 with the other two
// filters. from_size must be at least 1, or the clamp below has its bounds the wrong way round.
neighbours neighbours_of(int index, int from_size, int to_size, scaling_filter filter) {
    const double scale = static_cast<double>(to_size) / from_size;
    const double place = std::clamp((index + 0.5) / scale - 0.5, 0.0, from_size - 1.0);
    const int before = static_cast<int>(place);
    double share = place - before;
    if (filter == scaling_filter::nearest) share = std::round(share);
    // Steepens the blend around its middle by the scale. At a scale of 1 or less the factor stays
    // 1 and the result is plain bilinear.
    if (filter == scaling_filter::sharp_bilinear)
        share = std::clamp((share - 0.5) * std::max(scale, 1.0) + 0.5, 0.0, 1.0);
    // At the last pixel there is no next one, so it is paired with itself.
    return {before, std::min(before + 1, from_size - 1), share};
}

pixel mixed(pixel from, pixel to, double share) {
    pixel result = 0;
    // The four 8-bit channels are blended apart, so that rounding in one cannot carry into the
    // next.
    for (const int shift : {0, 8, 16, 24}) {
        const double channel = std::lerp((from >> shift) & 0xff, (to >> shift) & 0xff, share);
        result |= static_cast<pixel>(std::lround(channel)) << shift;
    }
    return result;
}

} // namespace

surface stretched(const surface& picture, int width, int height, scaling_filter filter) {
    surface result{width, height};
    for (int y = 0; y < height; ++y) {
        const auto rows = neighbours_of(y, picture.height, height, filter);
        for (int x = 0; x < width; ++x) {
            const auto columns = neighbours_of(x, picture.width, width, filter);
            // Blends along one row of the picture; the two results are then blended downward.
            const auto across = [&](int row) {
                const pixel* line = picture.row(row);
                return mixed(line[columns.before], line[columns.after], columns.share_of_after);
            };
            result.row(y)[x] = mixed(across(rows.before), across(rows.after), rows.share_of_after);
        }
    }
    return result;
}

void pixel_perfect::on_create() {
    destroy();
}

void pixel_perfect::on_frame() {
    // Has to match the number of scaling_filter values, as the cycle wraps from sharp_bilinear
    // back to nearest.
    constexpr int filters = 3;
    if (debugging && key_pressed(key::v))
        filter = static_cast<scaling_filter>((static_cast<int>(filter) + 1) % filters);
}

void pixel_perfect::on_draw_gui() {
    const surface& room = room_surface();
    if (room.pixels.empty()) return;
    draw_surface(stretched(room, screen_width, screen_height, filter), {});
}

} // namespace vantle
