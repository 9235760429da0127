/*
 * Two short-lived effects of the hero's defence. The bubble grows from the hero's position,
 * damaging a boss and breaking a shield it touches; the parry zone takes its cost from the slow
 * cooldown once and then runs out.
 */
#include "player/defences.h"

#include "assets.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/hit_effects.h"
#include "enemies/shield.h"
#include "player/player.h"
#include "player/slowmotion.h"

namespace vantle {
namespace {

constexpr double ring_unit_radius = 6;
constexpr double ring_full_scale = 6;
constexpr double ring_half_width = 3;

constexpr int zone_paid_at = 5;
constexpr int zone_frames = 30;

} // namespace

void retribution_bubble::on_create() {
    mask = spr_retribution_bubble;
    set_scale(0.5);
    hit_stop(7);
    if (const auto* hero = first<player>()) {
        depth = hero->depth - 1;
        move_to(hero->position());
    }
}

void retribution_bubble::on_frame() {
    set_scale(eased(xscale, ring_full_scale, 0.3));
    if (auto* miniboss = overlapping<boss_object>()) {
        miniboss->take_damage = 5;
        auto& spark = create<hit_effect>(miniboss->position(), depth - 1);
        spark.angle = random_real(0, 360);
    }
    if (auto* guard = overlapping<shield>()) guard->destroy();
    // Easing closes in on 6 without having to reach it, so 5.9 is enough to end the bubble.
    if (xscale > ring_full_scale - 0.1) destroy();
}

void retribution_bubble::on_draw() {
    // At the full scale of 6 the two circles have radii 39 and 33.
    outline_circle(position(), ring_unit_radius * xscale + ring_half_width, white, 1);
    outline_circle(position(), ring_unit_radius * xscale - ring_half_width, white, 1);
}

void parry_2::on_create() {
    sprite = spr_parry_2;
    alpha = 0.5;
    depth = -14999;
}

void parry_2::on_frame() {
    auto& controller = game();
    // The count equals 5 on one frame only, so the cost is taken once, whether or not the hit stop
    // happens.
    if (++time == zone_paid_at && controller.slow_cooldown > 0) {
        const auto* hero = first<player>();
        if (!exists<slowmotion>() && hero && hero->iframe == 0) hit_stop(2);
        controller.slow_cooldown -= controller.bullet_deflect_cost;
    }
    if (time > zone_frames) destroy();
}

} // namespace vantle
