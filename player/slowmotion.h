#pragma once

#include "platform/platform.h"

namespace vantle {

/// The hit-stop: holds the game at a low frame rate for a few frames, to give a hit weight.
struct slowmotion : object<slowmotion> {
    static constexpr int default_rate = 6;

    int rm_speed = default_rate;
    int duration = 1;

    void on_destroy() override;
    void on_timer(int number) override;
    void on_frame() override;
};

/// Runs the next `frames` frames at `rate` frames a second.
void hit_stop(int frames = 1, int rate = slowmotion::default_rate);

} // namespace vantle
