#pragma once

#include "platform/platform.h"

namespace vantle {

/// A mote of something collected: it drifts for about a second, then flies to its destination.
struct moon_stone_part : object<moon_stone_part> {
    static constexpr int drift_timer = 0;

    double fly_time_al = 0;              ///< How long it drifts in all.
    handle<instance> destination_object; ///< The HUD unless set; the hero when empty or gone.

    void on_create() override;
    void on_frame() override;

private:
    void home();

    double start_speed = 0;
    double start_direction = 0;
};

/// A mote bound for the HUD.
moon_stone_part& make_mote(point at);

/// Sends the burst of large motes that marks a reward.
void send_reward_motes(point from, instance* destination);

} // namespace vantle
