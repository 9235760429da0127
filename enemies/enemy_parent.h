#pragma once

#include "platform/platform.h"

namespace vantle {

/// Whatever the aim assist can lock onto: regular enemies, minibosses and world bosses.
struct enemy_parent : object<enemy_parent> {
    /// Offset from the position to the point that the assist aims at.
    double xx = 0;
    double yy = 0;
    /// No block lies between that point and the hero.
    bool can_be_knifed = false;
    /// How far the direction from the hero to here is from 180 degrees.
    double player_dirtome = 0;
    /// From the collision box to the hero's position.
    double distance_to_player = 0;
};

} // namespace vantle
