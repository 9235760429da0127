/*
 * Animates the blood and the slash of a hit. Blood changes its pace and size with the turn pulse,
 * while the slash stretches and thins until nothing is left of it.
 */
#include "enemies/hit_effects.h"

#include "assets.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "player/turns.h"

namespace vantle {
namespace {

// Images a frame: blood flies during a landing and hangs in the air between turns.
constexpr double blood_speed = 0.8;
constexpr double hanging_blood_speed = 0.1;

constexpr double slash_depth = -900;

} // namespace

void death_animation::on_create() {
    sprite = spr_blood_air;
    // Holds only until on_frame runs with a hero present and sets the speed afresh.
    image_speed = random_real(1.5, 2);
    xscale = pick({-1, 1});
}

void death_animation::on_frame() {
    const auto* hero = first<player>();
    if (!hero) return;
    // The look waits for the first frame because the creator sets `type` after creation; without a
    // type the picture from on_create stays.
    if (++time == 1) choose_look(*hero);

    const bool landing = turn_pulse_value() > 3;
    image_speed = landing ? blood_speed : hanging_blood_speed;
    if (landing) {
        xscale += 0.005;
        yscale += 0.005;
    }
    depth = hero->depth + 1;
}

void death_animation::choose_look(const instance& hero) {
    if (type == blood_type::ground) {
        sprite = pick({spr_blood_grounded, spr_blood_grounded_2, spr_blood_air, spr_blood_air_2});
    } else if (type == blood_type::air) {
        sprite = pick({spr_blood_air, spr_blood_air_2});
        // The picture sprays at 45 degrees, so this makes it follow the hero's dash.
        angle = direction_to(hero) - 45;
    } else if (type == blood_type::finish) {
        sprite = pick({spr_blood_finish, spr_blood_finish_2});
    }
}

void hit_effect::on_create() {
    sprite = spr_hit_effect;
    yscale = 1.4;
    const auto* hero = first<player>();
    const auto* landing = first<player_hook>();
    angle = hero && landing ? hero->direction_to(*landing) : random_real(0, 360);
}

void hit_effect::on_frame() {
    xscale += 0.5;
    yscale -= 0.15;
    depth = slash_depth;
    // From 1.4, ten steps of 0.15 give -0.1, so the slash lasts ten frames.
    if (at_most(yscale, 0)) destroy();
}

void hit_effect::on_animation_end() {
    // Holds a still image instead of looping; on_frame does the removal.
    image = 1;
    image_speed = 0;
}

} // namespace vantle
