#pragma once

#include "platform/platform.h"

namespace vantle {

/// The team's logo, the first thing the game shows.
struct logo : object<logo> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
