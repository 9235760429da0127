#pragma once

namespace vantle {

/// Moves the two touch points with the fingers, making them when a room has none yet.
void poll_touches();

} // namespace vantle
