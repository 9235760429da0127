#pragma once

#include "platform/platform.h"

namespace vantle {

/// The prototype boss. No room of the game holds one.
struct boss : object<boss> {
    static constexpr int move_window = 2;
    static constexpr int hit_window = 3;

    int hp = 6;
};

} // namespace vantle
