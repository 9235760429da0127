#pragma once

#include "platform/platform.h"

namespace vantle {

/// One tower of the floating castle: it rises during the intro and bobs behind the castle hub.
struct castle_pillar : object<castle_pillar> {
    /// The middle tower also draws the rock under the castle.
    bool is_middle = false;
    bool rise = false;
    int rise_time = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
