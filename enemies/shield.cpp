/*
 * Runs two kinds of guard. The shield grows, then breathes, hurts the hero on contact and shrinks
 * away once touched, while the blocker copies its creator's position each frame and goes when the
 * creator does.
 */
#include "enemies/shield.h"

#include "assets.h"
#include "player/hurt.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "player/turns.h"

#include <numbers>

namespace vantle {
namespace {

constexpr double full_cycle = 2 * std::numbers::pi;
// `time` starts at a random 0 to 60, so shields begin to breathe out of step, 25 to 85 frames
// after creation.
constexpr int breathing_age = 85;

} // namespace

void shield::on_create() {
    sprite = spr_shield;
    set_scale(0.01);
    rot = pick({-2, 2});
    time = random_int(0, 60);
    steps_per_cycle = random_int(50, 90);
}

void shield::on_frame() {
    if (time_is_running()) angle += rot;
    advance_breath();
    hurt_hero_on_contact();
    resize();
}

void shield::advance_breath() {
    sin_value += full_cycle / steps_per_cycle;
    // The phase drops straight back to 0, and the easing below smooths that jump into a pulse.
    if (at_least(sin_value, full_cycle)) sin_value = 0;
    ease(rad_var, sin_value, sin_value > 2 ? 0.06 : 0.02);
}

void shield::hurt_hero_on_contact() const {
    if (!hero_can_be_hurt() || !overlapping<player>()) return;
    hit_stop();
    hurt_hero({.from_shield = true});
}

void shield::resize() {
    if (touched) {
        set_scale(xscale - 0.05);
        if (at_most(xscale, 0)) destroy();
    } else if (++time >= breathing_age) {
        // rad_var trails a phase below 2 pi, so the size stays between 1 and about 1.21.
        set_scale(1 + rad_var / 30);
    } else if (is_below(xscale, 1)) {
        set_scale(xscale + 0.09);
    }
}

void side_shield_blocker::on_create() {
    sprite = spr_side_shield_blocker;
    angle = pick({0, 90, 180, 270});
}

void side_shield_blocker::on_frame() {
    if (creator)
        move_to(creator->position());
    else
        destroy();
}

} // namespace vantle
