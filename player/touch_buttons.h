#pragma once

#include "platform/platform.h"

namespace vantle {

/// An on-screen button. It turns a touch into a countdown that the controller holds for others to
/// read; each reader acts on one exact value. The buttons place themselves.
struct touch_button : object<touch_button> {
    /// Raised by one a frame, it makes a ring swell round the button as a hint.
    int door_timer = 0;
};

struct jump_button : object<jump_button, touch_button> {};

struct throw_button : object<throw_button, touch_button> {};

struct slow_button : object<slow_button, touch_button> {
    /// Not 0 while there is something to take or start, which the button then shows.
    int to_get_sprite = 0;
};

} // namespace vantle
