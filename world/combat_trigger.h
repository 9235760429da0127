#pragma once

#include "platform/platform.h"

namespace vantle {

/// The pedestal of a combat room: it calls a wave of enemies and pays when they are beaten.
struct combat_trigger : object<combat_trigger> {
    bool wave_started() const { return !visible; }
};

} // namespace vantle
