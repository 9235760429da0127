#pragma once

#include "platform/platform.h"

namespace vantle {

/// The ring that spreads from the spot where the glass sword broke.
struct glass_destroyed : object<glass_destroyed> {
    int time = 0;
    double d_alpha = 1;

    void on_draw() override;
};

} // namespace vantle
