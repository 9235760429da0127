#pragma once

#include "platform/bitmap.h"

#include <cstddef>
#include <vector>

namespace vantle {

/// Where a pixel of the enlargement takes its colour from, along one axis: from `from`, with
/// `weight` 256ths of the next pixel blended in.
struct enlarging_sample {
    int from = 0;
    int weight = 0;
};

/// Enlarges pictures to any size. Each pixel first grows by the next whole multiple and is then
/// smoothed down the rest of the way, so that pixels stay crisp and of even width, and only their
/// borders blend. It keeps its workings from one picture to the next of the same sizes.
class enlarger {
public:
    /// Into rows of `width` pixels that lie `pitch` bytes apart.
    void operator()(const bitmap& picture, pixel* out, int width, int height, std::ptrdiff_t pitch);

private:
    void prepare(const bitmap& picture, int width, int height);

    std::vector<enlarging_sample> columns_;
    std::vector<enlarging_sample> rows_;
    bitmap wide_; // Each row of the picture, widened.
    int source_width_ = 0;
};

/// Enlarges the picture to fill `out`, which may have any size.
void enlarge(const bitmap& picture, bitmap& out);

} // namespace vantle
