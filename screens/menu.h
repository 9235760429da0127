#pragma once

#include "platform/platform.h"
#include "screens/touch_target.h"

namespace vantle {

/// The on-screen button that opens the pause menu.
struct menu : object<menu, touch_target> {
    /// On the title it waits for this before it slides in.
    static constexpr int wait_timer = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
