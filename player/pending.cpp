/*
 * Defines functions for turns, damage, swords and particles whose bodies do nothing or return one
 * fixed value, whatever the arguments. The yes-or-no questions all answer false.
 */
#include "player/hurt.h"
#include "player/knife.h"
#include "player/particles.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "player/turns.h"
#include "player/tutorial_orb.h"

namespace vantle {

void player::flash(colour) {}
bool two_moves_rule() {
    return false;
}
// The value the hero's turn_pulse timer reads outside the contact frames of a landing.
double turn_pulse_value() {
    return -1;
}
bool time_is_running(double) {
    return false;
}
bool hero_can_be_hurt() {
    return false;
}
void hurt_hero(const blow&) {}
void hit_stop(int, int) {}
bool is_frozen(const instance&) {
    return false;
}
void draw_frozen(sprite_id, double, double, double, double, double, double) {}
void knife::drop(int) {}
void release_ghost_swords(int, int) {}
void send_bonus_particles(int, double, double, particle_destination) {}
void tutorial_orb::start_chain() {}

} // namespace vantle
