#pragma once

#include "platform/platform.h"

namespace vantle {

/// The ring that bursts from the hero when a shield hurts it under the retribution upgrade.
struct retribution_bubble : object<retribution_bubble> {};

/// A short-lived zone round the hero that deflects every bullet touching it.
struct parry_2 : object<parry_2> {
    int time = 0;
};

} // namespace vantle
