#pragma once

#include "platform/platform.h"

namespace vantle {

/// A floor button: goes down under the hero or a sword, springs back after a few turns.
struct button : object<button> {
    /// Set to 4 by every throw that costs a turn.
    static constexpr int throw_timer = 2;

    bool pushed = false;
    int turn = 0;
    int max_turns = 5;
    bool room_completed = false;
};

} // namespace vantle
