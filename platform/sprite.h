#pragma once

#include "platform/ids.h"
#include "platform/maths.h"

#include <string>
#include <vector>

namespace vantle {

/// A collision shape, relative to the sprite's origin.
struct mask_shape {
    rect bounds;
    bool is_ellipse = false;
};

/// What the rules may know of a sprite: everything but its pixels.
struct sprite_info {
    std::string name;
    int width = 0;
    int height = 0;
    point origin;
    int images = 0;
    double fps = 0;                ///< Images a second at `image_speed` 1.
    std::vector<mask_shape> masks; ///< One for all images, or one for each.

    /// Any image number brought into this sprite's range.
    int wrap(double image) const {
        const int index = images > 1 ? floored(image + tolerance) % images : 0;
        return index < 0 ? index + images : index;
    }
};

namespace detail {
extern std::vector<sprite_info> sprite_table;
}

/// `sprite_id::none` has no size, no images and no mask.
inline const sprite_info& info(sprite_id sprite) {
    return detail::sprite_table[static_cast<std::size_t>(sprite)];
}
inline int sprite_count() {
    return static_cast<int>(detail::sprite_table.size()) - 1;
}

} // namespace vantle
