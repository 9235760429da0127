#pragma once

#include "platform/platform.h"

namespace vantle {

/// One bat of the swarm that covers a room change.
struct bat_transition : object<bat_transition> {
    double hsp = 0;
    double vsp = 0;
    double spd_add = 1; ///< Nearer bats fly faster.
    int out_time = 0;   ///< Frames spent outside the room, over its whole life.

    void on_create() override;
    void on_frame() override;
    void on_outside_room() override;

private:
    void choose_flight();
    bool has_crossed_room() const;
};

/// Where a swarm starts; the bounds are included.
struct swarm_area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Makes `bats` bats at random whole positions in the area.
void release_bats(int bats, swarm_area area);

} // namespace vantle
