#pragma once

#include "platform/platform.h"

namespace vantle {

/// A light that closes in on the hero when a room starts. Only the lighting pass shows it.
struct surface_refresher : object<surface_refresher> {
    double radius = 1300;
};

/// A slowly breathing light. Only the lighting pass shows it.
struct light_test : object<light_test> {
    int time = 0;
};

} // namespace vantle
