#pragma once

#include "platform/platform.h"

namespace vantle {

/// The portal to the next world.
struct world_exit : object<world_exit> {
    /// The hero sets this to 1 once it has spun inside for long enough.
    int transition_time = 0;
};

/// Opens the portal once the world boss is gone. The lower it stands in the room, the longer it
/// waits.
struct world_exit_spawner : object<world_exit_spawner> {
    int time = 0;
};

} // namespace vantle
