#pragma once

namespace vantle {

/// Touch 0 comes from the left mouse button and not from a finger.
bool first_touch_is_mouse();

/// Moves the two touch points with the fingers, making them when a room has none yet.
void poll_touches();

} // namespace vantle
