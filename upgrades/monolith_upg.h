#pragma once

#include "platform/platform.h"

namespace vantle {

/// A standing stone of the castle hub, which puts out one starting upgrade or curse.
struct monolith_upg : object<monolith_upg> {
    static constexpr double offer_depth = 49;

    int lvl = 0; ///< It offers nothing until a world beyond this one has been reached.
    int time = 0;
    int y_sol_offset = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
