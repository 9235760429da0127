/*
 * Lays random rubble and makes a short-lived random area. A walker leaves one parent_solid on each
 * frame until it has made 2 to 4 of them, then stays on idle.
 */
#include "rooms/random_blocks.h"

#include "assets.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr double least_gap_between_walkers = 30;

bool may_walk(point from, side toward) {
    switch (toward) {
    case side::up: return from.y > 0;
    case side::down: return from.y < 240;
    case side::left: return from.x > 100;
    case side::right: return from.x < 380;
    }
    return false;
}

} // namespace

void rng_solid::on_create() {
    sprite = spr_cell;
    visible = false;
    step = random_int(2, 4);
    // Of two walkers closer than 30 pixels, the later one goes.
    if (distance_to_nearest<rng_solid>(*this) < least_gap_between_walkers) destroy();
}

void rng_solid::on_frame() {
    if (walk >= step) return;
    const side toward = pick(all_sides);
    // A barred walker stays put, yet still lays a block there and uses up a step.
    if (may_walk(position(), toward)) move_by(point{step_x(toward), step_y(toward)} * cell_size);
    create<parent_solid>(position(), depth);
    ++walk;
}

void random_colider::on_create() {
    sprite = spr_random_colider;
    visible = false;
    image = random_int(0, 4);
    image_speed = 0;
    timer[0] = 2;
}

void random_colider::on_timer(int /*number*/) {
    destroy();
}

} // namespace vantle
