/*
 * Moves an instance one axis at a time, trying the whole step before going pixel by pixel.
 */
#include "rooms/move_and_collide.h"

#include "rooms/solid.h"

namespace vantle {
namespace {

void move_along(instance& mover, point axis, double& speed) {
    if (speed == 0) return;
    if (!mover.overlapping<parent_solid>(axis * speed)) {
        mover.move_by(axis * speed);
        return;
    }
    const point pixel = axis * sign(speed);
    // A blocked speed of -3.6 tries at most 3 pixels; the fraction is dropped.
    for (int left = floored(std::abs(speed)); left > 0; --left) {
        if (mover.overlapping<parent_solid>(pixel)) break;
        mover.move_by(pixel);
    }
    speed = 0;
}

} // namespace

void move_and_collide(instance& mover, double& hsp, double& vsp) {
    move_along(mover, {1, 0}, hsp);
    move_along(mover, {0, 1}, vsp);
}

} // namespace vantle
