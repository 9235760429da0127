#pragma once

#include "platform/bitmap.h"

#include <cstddef>

namespace vantle {

/// Enlarges the picture to fill `out`, which may have any size. Each pixel first grows by the next
/// whole multiple and is then smoothed down the rest of the way, so that pixels stay crisp and of
/// even width, and only their borders blend.
void enlarge(const bitmap& picture, bitmap& out);
/// The same into rows of `width` pixels that lie `pitch` bytes apart.
void enlarge(const bitmap& picture, pixel* out, int width, int height, std::ptrdiff_t pitch);

} // namespace vantle
