/*
 * Gives the room objects empty callbacks, so that code using them links while the callbacks do
 * nothing. Many of the same functions have full bodies in files such as rooms/solid.cpp, and a
 * program may hold just one definition of each, so a function given its body there must not stay
 * here in the same build. An empty override does not call its base, so inherited behaviour is
 * replaced too.
 */
#include "rooms/background.h"
#include "rooms/castle_pillar.h"
#include "rooms/decorations.h"
#include "rooms/move_and_collide.h"
#include "rooms/moving_platform.h"
#include "rooms/random_blocks.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"
#include "rooms/weather.h"

namespace vantle {

void background::on_create() {}
void background::on_frame() {}
void background::on_draw() {}
void layer_stretch::on_create() {}
void in_between_scenary::on_create() {}
void in_between_scenary::on_frame() {}
void walls::on_frame() {}
void castle_pillar::on_create() {}
void castle_pillar::on_frame() {}
void castle_pillar::on_draw() {}
void mid_asset_blocker::on_create() {}
void asset_spawner::on_create() {}
void asset_spawner::on_frame() {}
void mid_assets::on_create() {}
void mid_assets::on_frame() {}
void vela::on_create() {}
void vela::on_frame() {}
void glass::on_create() {}
void glass::on_frame() {}
void moving_platform::on_create() {}
void moving_platform::on_frame() {}
void moving_platform::on_frame_end() {}
void moving_platform::on_draw() {}
void mov_endpoint::on_create() {}
void mov_endpoint::on_frame() {}
void rng_solid::on_create() {}
void rng_solid::on_frame() {}
void random_colider::on_create() {}
void random_colider::on_timer(int) {}
void parent_solid::on_create() {}
void solid::on_create() {}
void solid::on_frame() {}
void solid::on_draw() {}
void solid_edges::on_create() {}
void solid_edges::on_frame() {}
void clouds::on_create() {}
void clouds::on_frame() {}
void raindrop::on_create() {}
void raindrop::on_frame() {}
void scenary_part::on_create() {}
void scenary_part::on_frame() {}
void scenary_part::on_outside_room() {}
// Neither the mover nor its speeds change, so a block never sets a speed to 0.
void move_and_collide(instance&, double&, double&) {}
bool blocks_hover() {
    return false;
}
// Hands back the caller's own value, which agrees with blocks_hover() being false.
int hover_of_block_beside(const instance&, int otherwise) {
    return otherwise;
}

} // namespace vantle
