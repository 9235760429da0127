#pragma once

#include "platform/platform.h"

namespace vantle {

/// The safe lane through the final boss's walls of bullets: young bullets on it vanish.
/// The creator stretches its length; the lane sets its own thickness.
struct bullet_not_spawn : object<bullet_not_spawn> {
    /// The lane runs along x (the hero is at the left or the right), else along y.
    bool horizontal = false;
    int time = 0;

    void on_create() override;
    void on_frame_begin() override;
    void on_frame() override;
};

} // namespace vantle
