#pragma once

#include <array>
#include <string_view>

namespace vantle {

/// A side of a room, a map cell or a block.
enum class side { up, down, left, right };

inline constexpr std::array all_sides{side::up, side::down, side::left, side::right};

constexpr side opposite(side s) {
    constexpr std::array opposites{side::down, side::up, side::right, side::left};
    return opposites[static_cast<int>(s)];
}

/// The unit step toward a side; y grows downward.
constexpr int step_x(side s) {
    return s == side::left ? -1 : s == side::right ? 1 : 0;
}
constexpr int step_y(side s) {
    return s == side::up ? -1 : s == side::down ? 1 : 0;
}

constexpr std::string_view name_of(side s) {
    constexpr std::array<std::string_view, 4> names{"up", "down", "left", "right"};
    return names[static_cast<int>(s)];
}

/// One value for each side: `tries[side::up]`.
template <class T>
struct per_side {
    std::array<T, 4> values{};

    constexpr T& operator[](side s) { return values[static_cast<int>(s)]; }
    constexpr const T& operator[](side s) const { return values[static_cast<int>(s)]; }
};

} // namespace vantle
