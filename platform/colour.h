/*
 * Packs red, green and blue into one number, takes them apart again and blends two colours part by
 * part.
 */
#pragma once

#include <cstdint>

namespace vantle {

/// 24 bits, blue in the top byte.
enum class colour : std::uint32_t {};

// Each part must be 0 to 255, or its bits spill into the others. An orange of 255, 128, 0 gives
// 0x0080ff.
constexpr colour rgb(int red, int green, int blue) {
    return static_cast<colour>(red | green << 8 | blue << 16);
}
constexpr int red_of(colour c) {
    return static_cast<int>(c) & 0xff;
}
constexpr int green_of(colour c) {
    return static_cast<int>(c) >> 8 & 0xff;
}
constexpr int blue_of(colour c) {
    return static_cast<int>(c) >> 16 & 0xff;
}

/// `from` at amount 0, `to` at amount 1.
constexpr colour mix(colour from, colour to, double amount) {
    // Fractions are cut off: halfway from 0 to 255 is 127.
    const auto part = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount); };
    return rgb(part(red_of(from), red_of(to)), part(green_of(from), green_of(to)),
               part(blue_of(from), blue_of(to)));
}

inline constexpr colour white = rgb(255, 255, 255);
inline constexpr colour black = rgb(0, 0, 0);

} // namespace vantle
