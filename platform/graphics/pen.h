#pragma once

#include "platform/bitmap.h"
#include "platform/draw.h"

namespace vantle::detail {

/// Where and how the drawing calls put their pixels.
struct pen_state {
    bitmap* target = nullptr; ///< Null while no pixels are wanted.
    point origin;             ///< The point that lands on the target's top-left corner.
    double alpha = 1;
    blend_mode mode = blend_mode::normal;
};
extern pen_state pen;

inline constexpr pixel opaque = 0xff000000;
inline constexpr unsigned full_weight = 256;

inline unsigned weight_of(double alpha) {
    return static_cast<unsigned>(rounded(std::clamp(alpha, 0.0, 1.0) * full_weight));
}

/// `over` laid on `under` with a weight of 0 to `full_weight`, two channels at a time.
inline pixel blended(pixel under, pixel over, unsigned weight) {
    constexpr pixel pair = 0x00ff00ff;
    over |= opaque;
    const unsigned rest = full_weight - weight;
    const pixel even = ((over & pair) * weight + (under & pair) * rest) >> 8;
    const pixel odd = (over >> 8 & pair) * weight + (under >> 8 & pair) * rest;
    return (even & pair) | (odd & ~pair);
}

/// Like `blended`, in any mode.
pixel combined(pixel under, pixel over, unsigned weight, blend_mode mode);

/// A part of a bitmap, and the point of that part that is put at the drawing position.
struct stamp {
    const bitmap& art;
    int left = 0;
    int top = 0;
    int width = art.width;
    int height = art.height;
    point anchor{};
    bool is_opaque = false;
};

void draw_stamp(const stamp& source, point at, const sprite_style& style);

} // namespace vantle::detail
