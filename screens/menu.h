#pragma once

#include "platform/platform.h"

namespace vantle {

/// The on-screen button that opens the pause menu.
struct menu : object<menu> {
    int on_swipe = 0;
};

} // namespace vantle
