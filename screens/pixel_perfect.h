#pragma once

#include "platform/platform.h"

namespace vantle {

enum class scaling_filter {
    nearest,
    bilinear,
    sharp_bilinear, ///< Blends only the screen pixels that straddle two of the picture's.
};

surface stretched(const surface& picture, int width, int height, scaling_filter filter);

/// Shows the room stretched over the whole screen. The canvas is the screen's own size already, so
/// it removes itself at once.
struct pixel_perfect : object<pixel_perfect> {
    scaling_filter filter = scaling_filter::sharp_bilinear;
    bool debugging = false; ///< Lets the V key cycle the filter.

    void on_create() override;
    void on_frame() override;
    void on_draw_gui() override;
};

} // namespace vantle
