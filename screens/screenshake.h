#pragma once

#include "platform/platform.h"

namespace vantle {

/// A short random roll of the camera.
struct screenshake : object<screenshake> {
    static constexpr int default_duration = 6;

    int duration = default_duration;
    int time = 0;
    double origin_angle = 0;
};

/// Starts a shake that lasts `frames`.
void shake_screen(int frames = screenshake::default_duration);

} // namespace vantle
