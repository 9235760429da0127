#pragma once

#include "platform/platform.h"

namespace vantle {

/// A point near the hero, in sight of it. Enemies that cannot see the hero aim at the nearest.
struct player_shoot_point : object<player_shoot_point> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// What an enemy at `from` aims at: the hero while it is in sight, else the nearest aim point;
/// none when neither is there.
instance* sight_target(instance& hero, point from, bool in_sight);

/// Four points well away from a hero that has only just been made.
void lay_arrival_aim_points(point hero);
/// Replaces all points by a ring of eight.
void lay_aim_points(point hero);

} // namespace vantle
