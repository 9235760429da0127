#pragma once

#include "platform/platform.h"

namespace vantle {

struct control_target;
struct player;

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

protected:
    /// Judges the aim point once its offset is chosen: whether a sword can reach it from the hero.
    void judge_aim_point(const player& hero);
    /// The aim target, while the hero holds a throw that the assist would lock onto this one.
    const control_target* lock_holding_here() const;
    void draw_lock_mark() const;
};

} // namespace vantle
