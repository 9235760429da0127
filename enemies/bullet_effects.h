#pragma once

#include "platform/platform.h"

namespace vantle {

/// The flash where a bullet starts; with `spr_boss_explosion`, a blast on a boss's remains.
struct muzzle_flash : object<muzzle_flash> {
    handle<instance> creator;
};

/// The burst where a bullet ends.
struct bullet_destroy : object<bullet_destroy> {
    /// While it runs the burst plays at full speed, turn or no turn.
    static constexpr int hurry_timer = 0;
};

/// A splinter thrown off where a sword strikes something hard.
struct bullet_destrou_part : object<bullet_destrou_part> {};

/// Three or four splinters, each flying its own way.
void scatter_debris(double x, double y, double angle);

} // namespace vantle
