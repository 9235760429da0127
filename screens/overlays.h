#pragma once

#include "platform/platform.h"

namespace vantle {

/// Draws everything the controller lays over the room, and runs the clocks of those overlays.
void draw_overlays();

} // namespace vantle
