#pragma once

#include "platform/platform.h"

namespace vantle {

/// The aim cursor: it sits on the chosen landing spot, and makes the jump and the throw.
struct mouse : object<mouse> {
    bool will_exit = false;      ///< The planned jump leads through the world exit.
    bool will_get_knife = false; ///< The planned jump passes over a lying sword.
};

} // namespace vantle
