#pragma once

#include "player/knife.h"

namespace vantle {

/// A lying sword. It waits some turns, then flies back to the hero a little after each landing.
struct knife_get : object<knife_get> {
    sword_type type_ = sword_type::normal;
    int turns_to_fly = 0;
    int move_time = 0; ///< Above 2 while it flies back.
    int on_pl_pt = 0;  ///< Rises to 15 while it lies on the planned jump, else falls to 0.
    double c_image_angle = 0;
};

} // namespace vantle
