#pragma once

#include <array>
#include <cstddef>

#include "core/side.h"

namespace vantle {

/// One value for each of the four sides of a room.
template <class T>
struct per_side {
    std::array<T, 4> values{};

    constexpr T& operator[](side s) { return values[static_cast<std::size_t>(s)]; }
    constexpr const T& operator[](side s) const { return values[static_cast<std::size_t>(s)]; }
};

} // namespace vantle
