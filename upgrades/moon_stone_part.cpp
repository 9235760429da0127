/*
 * Flies motes from where something was collected to the HUD or another goal. A mote drifts on a
 * random slow course until its timer runs out; then home() steers it afresh each frame and
 * destroys it on contact. The destination is set after creation, so it replaces the HUD chosen in
 * on_create.
 */
#include "upgrades/moon_stone_part.h"

#include "assets.h"
#include "player/player.h"
#include "screens/hud_hp.h"

namespace vantle {
namespace {

constexpr double mote_depth = -14998;
constexpr double homing_speed = 7;
constexpr point hud_target{16, 16};
constexpr int motes_per_reward = 18;

} // namespace

moon_stone_part& make_mote(point at) {
    return create<moon_stone_part>(at, mote_depth);
}

void send_reward_motes(point from, instance* destination) {
    for (int i = 0; i < motes_per_reward; ++i) {
        auto& mote = make_mote(from);
        mote.destination_object = destination;
        mote.set_scale(2);
    }
}

void moon_stone_part::on_create() {
    sprite = spr_moon_stone_part;
    image = random_int(0, 5);
    timer[drift_timer] = fly_time_al = random_real(55, 90);
    start_speed = random_real(0.5, 1);
    start_direction = random_int(0, 360);
    destination_object = first<hud_hp>();
}

void moon_stone_part::on_frame() {
    if (timer[drift_timer] > 0) {
        speed = start_speed;
        direction = start_direction;
    } else {
        home();
    }
    if (timer[drift_timer] == timer_idle) ease(xscale, 0.3, 0.01);
    angle = direction;
}

void moon_stone_part::home() {
    if (!destination_object) destination_object = first<player>();
    const auto* goal = destination_object.get();
    // With neither a goal nor a hero the mote keeps its last course.
    if (!goal) return;
    // Only the HUD gets the offset of 16 by 16; another goal is flown at by its bare position.
    direction = direction_to(goal->position() + (goal->is<hud_hp>() ? hud_target : point{}));
    speed = homing_speed;
    if (xscale < 2) xscale += 0.05;
    if (overlaps(*goal)) destroy();
}

} // namespace vantle
