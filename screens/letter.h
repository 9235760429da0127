#pragma once

#include "platform/platform.h"

namespace vantle {

/// One letter of the title. The first also shows the title's texts and starts the game.
struct letter : object<letter> {
    double end_x = 0;

    /// Makes this the title's letter number `place`, 0 to 5: its picture and where it comes to
    /// rest.
    void spell(int place);
};

} // namespace vantle
