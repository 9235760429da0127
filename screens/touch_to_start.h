#pragma once

#include "platform/platform.h"

namespace vantle {

/// The zone that a finger touches to leave the title or to skip the intro.
struct touch_to_start : object<touch_to_start> {
    int on_swipe = 0;
};

} // namespace vantle
