#pragma once

#include "platform/platform.h"

namespace vantle {

/// Lays a short random trail of rubble in its room's first frames.
struct rng_solid : object<rng_solid> {
    int walk = 0;
    int step = 0;

    void on_create() override;
    void on_frame() override;
};

/// An area of random shape that lives for one frame; enemy spawners on it remove themselves.
struct random_colider : object<random_colider> {
    void on_create() override;
    void on_timer(int number) override;
};

} // namespace vantle
