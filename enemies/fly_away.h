#pragma once

#include "platform/platform.h"

namespace vantle {

struct enemy;

/// A place to which a fleeing enemy might go. It lays many; those far from the hero remove the
/// nearer ones, and the last one left in each frame becomes its target.
struct fly_away : object<fly_away> {
    handle<enemy> creator;
    double distance_to_player = 0;
    int del_time = 0; ///< Frames before it begins to remove its rivals.
    int time = 0;

    void on_create() override;
    void on_frame() override;

private:
    void remove_nearer_rivals() const;
};

} // namespace vantle
