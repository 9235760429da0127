#include "rooms/solid_edges.h"

#include "assets.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

// Late enough for random rubble to have been laid.
constexpr int judgement_frame = 99;

bool on_or_beside_a_block(const instance& marker) {
    for (const side toward : all_sides)
        if (marker.overlapping<parent_solid>({step_x(toward), step_y(toward)})) return true;
    return false;
}

} // namespace

void solid_edges::on_create() {
    sprite = spr_cell;
    visible = false;
}

void solid_edges::on_frame() {
    count_up(life_time, judgement_frame + 1);
    if (life_time == judgement_frame && on_or_beside_a_block(*this)) destroy();
}

} // namespace vantle
