#include "player/knife_origin.h"

#include "assets.h"
#include "player/control_target.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// A probe is made as a frame begins, so this timer is above 0 for exactly one step.
constexpr int step_timer = 0;
constexpr double step_length = 22;

} // namespace

void knife_origin::on_create() {
    mask = spr_knife_origin;
    angle = 45;
    visible = false;
    timer[step_timer] = 2;
    blocked = overlapping<solid>() != nullptr;
    if (const auto* target = first<control_target>()) direction = direction_to(*target);
}

void knife_origin::on_frame() {
    if (timer[step_timer] > 0) move_by(along(direction, step_length));
}

void knife_origin::on_frame_end() {
    blocked = overlapping<solid>() != nullptr;
}

} // namespace vantle
