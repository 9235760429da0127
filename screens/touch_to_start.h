#pragma once

#include "platform/platform.h"
#include "screens/touch_target.h"

namespace vantle {

/// The zone that a finger touches to leave the title. In the intro it offers the skip.
struct touch_to_start : object<touch_to_start, touch_target> {
    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
