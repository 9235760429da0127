#pragma once

#include "platform/platform.h"

namespace vantle {

/// A ray of light that breaks out of a dying boss, or out of the sinking castle.
struct boss_flash : object<boss_flash> {
    int time = 0;
};

} // namespace vantle
