#pragma once

#include "platform/platform.h"

namespace vantle {

inline constexpr rect whole_room{0, 0, room_width, room_height};
/// The part of the room that the camera shows.
inline constexpr rect visible_area{16, 14, 16 + screen_width, 14 + screen_height};

/// In front of the controller's overlays; only the pause menu and the pointer are nearer.
inline constexpr int interface_depth = -14999;
inline constexpr int frontmost_depth = -15000;

/// The rectangle whose corner pixels are the two given.
constexpr rect pixel_span(double left, double top, double right, double bottom) {
    return {left, top, right + 1, bottom + 1};
}

} // namespace vantle
