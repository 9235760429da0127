#pragma once

#include "platform/platform.h"

namespace vantle {

/// The portal that opens and closes around the hero as it arrives in a world.
struct world_enter : object<world_enter> {
    int time = 0;
};

} // namespace vantle
