#pragma once

#include "platform/platform.h"

namespace vantle {

/// Something that a finger presses. A held finger acts once.
struct touch_target : object<touch_target> {
    /// Frames for which a finger has lain on it.
    int on_swipe = 0;

    bool tapped() const { return on_swipe == 1; }

protected:
    void count_touch(bool touched) { on_swipe = touched ? on_swipe + 1 : 0; }
    /// A lifted finger's touch point goes back to the stick, which may stand on this very spot.
    bool under_left_finger() const;
    /// Counts the left-hand touch point, but not in its first frames, while it is still settling.
    void count_settled_touch();
};

} // namespace vantle
