#pragma once

#include "platform/platform.h"

namespace vantle {

/// Where the shadow of a figure standing at `x` falls: shadows lean toward the middle of the room.
double shadow_x(double x);

/// The drop shadow of a figure that is drawn where it stands. Call it before drawing the figure.
void draw_shadow(const instance& figure);

/// The drop shadow of a figure drawn at (x, y) with a pose of its own, as the hero and enemies are.
void draw_shadow(sprite_id sprite, double image, double x, double y, double xscale, double yscale,
                 double angle, double alpha = 1);

/// A boss's shadow: it does not lean, and lies three pixels above the point given.
void draw_boss_shadow(const instance& boss, double image, double x, double y);

} // namespace vantle
