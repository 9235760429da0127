#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantle {

/// Red in the lowest byte, then green, blue and alpha.
using pixel = std::uint32_t;

struct bitmap {
    int width = 0;
    int height = 0;
    std::vector<pixel> pixels;

    bitmap() = default;
    bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    bool operator==(const bitmap&) const = default;
};

} // namespace vantle
