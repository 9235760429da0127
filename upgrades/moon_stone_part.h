#pragma once

#include "platform/platform.h"

namespace vantle {

/// A mote of something collected: it drifts for about a second, then flies to its destination.
struct moon_stone_part : object<moon_stone_part> {
    static constexpr int drift_timer = 0;

    double fly_time_al = 0;              ///< How long it drifts in all.
    handle<instance> destination_object; ///< The HUD unless set; the hero when empty or gone.
};

/// Sends the large burst of motes (18, at double size) that marks a reward.
void send_reward_motes(double x, double y, instance* destination);

} // namespace vantle
