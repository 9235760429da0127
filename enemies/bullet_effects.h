#pragma once

#include "platform/platform.h"

namespace vantle {

/// The flash where a bullet starts; with `spr_boss_explosion`, a blast on a boss's remains.
struct muzzle_flash : object<muzzle_flash> {
    handle<instance> creator;

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

/// The burst where a bullet ends.
struct bullet_destroy : object<bullet_destroy> {
    /// While it runs the burst plays at full speed, turn or no turn.
    static constexpr int hurry_timer = 0;

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

/// A splinter thrown off where a sword strikes something hard. It all but hangs between turns.
struct bullet_destrou_part : object<bullet_destrou_part> {
    double time = 0;
    double spd = 0;
    double slowmospd = 0;
    double min_xscale = 0;
    double max_xscale = 0;

    void on_create() override;
    void on_frame() override;
};

/// Three or four splinters, each flying its own way.
void scatter_debris(double x, double y, double angle);

/// The burst on the hero when a bullet hurts him.
struct bullet_hit_player : object<bullet_hit_player> {
    double rot = 0;

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

/// A spark that rises from where a bullet or a beam was.
struct laser_bullet_destroy : object<laser_bullet_destroy> {
    double alpha_decrease = 0;
    double hsp = 0;
    double vsp = 0;

    void on_create() override;
    void on_frame() override;
};

/// A fading puff. Only a room can place one.
struct bullet_trail : object<bullet_trail> {
    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

} // namespace vantle
