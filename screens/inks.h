#pragma once

#include "platform/platform.h"

namespace vantle {

/// The colours that the screens write and fill with.
namespace ink {
inline constexpr colour night = rgb(36, 34, 52);
inline constexpr colour dusk = rgb(32, 24, 48);
inline constexpr colour gold = rgb(255, 213, 65);
inline constexpr colour amber = rgb(249, 163, 27);
inline constexpr colour orange = rgb(250, 106, 10);
inline constexpr colour red = rgb(223, 62, 35);
inline constexpr colour crimson = rgb(180, 32, 42);
inline constexpr colour green = rgb(89, 193, 53);
inline constexpr colour dark_green = rgb(36, 82, 59);
} // namespace ink

} // namespace vantle
