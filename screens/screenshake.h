#pragma once

#include "platform/platform.h"

namespace vantle {

/// A short random roll of the camera.
struct screenshake : object<screenshake> {
    static constexpr int default_duration = 6;
    static constexpr int life_timer = 0;

    int duration = default_duration;
    int time = 0;
    double origin_angle = 0;

    void on_create() override;
    void on_frame_begin() override;
    void on_timer(int number) override;
    void on_frame() override;
    void on_destroy() override;
};

/// Starts a shake that lasts `frames`.
void shake_screen(int frames = screenshake::default_duration);

} // namespace vantle
