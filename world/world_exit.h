#pragma once

#include "platform/platform.h"

namespace vantle {

/// The portal to the next world.
struct world_exit : object<world_exit> {
    /// It swells to this before it settles at full size.
    static constexpr double swollen_scale = 1.3;
    /// It stands turned by this, whichever way it is mirrored.
    static constexpr double tilt = 45;

    int time = 0;
    /// The hero sets this to 1 once it has spun inside for long enough; it counts on from there.
    int transition_time = 0;
    /// Frames spent nearly shut, which also takes in those before it first opens.
    int warp_time = 0;
    bool touched = false;
    bool audio_was_played = false;

    // The scales that it settles at: it is mirrored at random.
    int end_xscale = 1;
    int end_yscale = 1;
    // The outline that shows while the player aims into it.
    double out_alpha = 0;
    double out_size = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void notice_hero(bool on_portal);
    void swallow_hero();
    void run_warp();
    void hum() const;
    void open_and_swell(bool hero_on_portal);
};

/// Opens the portal once the world boss is gone. The lower it stands, the longer it waits.
struct world_exit_spawner : object<world_exit_spawner> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
