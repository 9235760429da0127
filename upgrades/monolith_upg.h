#pragma once

#include "platform/platform.h"

namespace vantle {

/// A standing stone of the castle hub, which puts out one starting upgrade or curse.
struct monolith_upg : object<monolith_upg> {
    int lvl = 0; ///< It stays dark until a world beyond this one has been reached.
    int time = 0;
    double y_sol_offset = 0;
};

} // namespace vantle
