#pragma once

#include "platform/platform.h"

namespace vantle {

/// What slow-charge orbs and health pickups share: they burst out along `direction`, come to rest,
/// last a few of the hero's turns and are caught by the hero or a flying sword.
struct pickup : object<pickup> {
    static constexpr int launch_timer = 0; ///< It cannot be caught while this runs.
    static constexpr int turn_timer = 1;   ///< The hero sets it to 5 at every new turn.
    static constexpr int vortex_timer = 2;

    int time = 0;
    bool slow = false;
    double hsp = 0;
    double vsp = 0;
    int turns_to_fade = 0;
    int max_turns_to_fade = 0;
};

} // namespace vantle
