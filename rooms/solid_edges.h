#pragma once

#include "platform/platform.h"

namespace vantle {

/// An unseen marker on a cell that touches solid ground only at a corner. Walkers, doors and
/// decorations keep off it. Every block lays four; those in the wrong place go after 99 frames.
struct solid_edges : object<solid_edges> {
    int life_time = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
