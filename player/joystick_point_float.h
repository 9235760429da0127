#pragma once

#include "platform/platform.h"

namespace vantle {

/// Glides toward the landing spot nearest the aim target, and draws the planned jump or throw.
struct joystick_point_float : object<joystick_point_float> {};

/// The unseen beam along the planned jump. What it touches, the jump would pass through.
struct mouse_will_collide : object<mouse_will_collide> {};

} // namespace vantle
