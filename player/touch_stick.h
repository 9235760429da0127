#pragma once

#include "platform/platform.h"

namespace vantle {

/// The floating on-screen stick; its position is its base. The controller makes one in every room.
struct mobile_stick : object<mobile_stick> {
    /// The knob, which keeps its last direction when the finger comes back to the base.
    double xx = 0;
    double yy = 0;
};

/// Where a finger is, in room coordinates. The controller makes and moves these.
struct swipe_parent : object<swipe_parent> {};

/// The left-hand touch point, which works the stick.
struct swipe_0 : object<swipe_0, swipe_parent> {
    /// Menu buttons take a touch only while this is 0.
    int title_touch_interval = 20;
};

/// The right-hand touch point, which presses the buttons.
struct swipe_1 : object<swipe_1, swipe_parent> {};

} // namespace vantle
