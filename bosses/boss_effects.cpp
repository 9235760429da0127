/*
 * Makes the short-lived visuals of boss fights. Flashes, afterimages and falling pips remove
 * themselves when their time or alpha runs out, and a teleport effect goes when its animation
 * ends. The free functions create effects from the position and depth of an instance, so that
 * instance must still exist when they are called.
 */
#include "bosses/boss_effects.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "enemies/hit_effects.h"
#include "player/effects.h"

namespace vantle {
namespace {

constexpr int flash_hold = 10;
constexpr double flash_fade = 0.04;
constexpr int afterimage_life = 19;
constexpr double falling_speed = 3;
constexpr double pip_fade = 0.035;

void show_teleport(const instance& source, sprite_id look, sound_id sound) {
    place<teleport_effect>({.at = source.position(),
                            .depth = source.depth - 1,
                            .xscale = source.xscale,
                            .angle = source.angle})
        .sprite = look;
    play_sound(sound);
}

} // namespace

void boss_flash::on_create() {
    sprite = spr_boss_flash;
    angle = 45 * random_int(0, 7);
    xscale = random_real(1, 1.5);
}

void boss_flash::on_frame() {
    // The first ten frames keep full alpha. From 1, the fade then needs 25 steps, so a flash lasts
    // about 35 frames.
    if (time++ >= flash_hold) alpha -= flash_fade;
    if (at_most(alpha, 0)) destroy();
}

void ghost_fade::on_create() {
    image_speed = 0;
    tint = rgb(223, 62, 35);
    alpha = 0.4;
}

// Alpha stays at 0.4 throughout; the afterimage vanishes at once on its 20th frame.
void ghost_fade::on_frame() {
    if (++time > afterimage_life) destroy();
}

void boss_hp_dropping::on_create() {
    sprite = spr_boss_hp;
    image = 1;
    image_speed = 0;
    rot = pick({-0.5, 0.5});
}

void boss_hp_dropping::on_frame() {
    y += falling_speed;
    angle += rot;
    // From an alpha of 1 this takes 29 frames, in which the pip falls 87 pixels.
    alpha -= pip_fade;
    if (at_most(alpha, 0)) destroy();
}

void teleport_effect::on_frame() {
    // An arrival keeps turning with the boss it overlaps, while a departure keeps the angle it was
    // created with.
    if (sprite != spr_boss_3_fade_in) return;
    if (const auto* arrived = overlapping<big_boss>()) angle = arrived->angle;
}

void teleport_effect::on_animation_end() {
    destroy();
}

void show_departure(const instance& from) {
    show_teleport(from, spr_boss_3_fade_out, snd_boss_teleport_reverse);
}

void show_arrival(const instance& at) {
    show_teleport(at, spr_boss_3_fade_in, snd_boss_teleport);
}

sword_caught& show_slice(const instance& target, double length) {
    auto& streak = create<sword_caught>(target.position(), target.depth - 1);
    streak.angle = random_int(0, 360);
    streak.xscale = length;
    return streak;
}

void splash_last_blood(const instance& target, int splashes, int spread) {
    for (int i = 0; i < splashes; ++i) {
        auto& blood = create<death_animation>(scattered(target.position(), spread), target.depth);
        blood.type = blood_type::finish;
        blood.angle = random_int(0, 360);
    }
}

point scattered(point centre, int spread) {
    // The two axes are drawn separately, so the points fill a square: with a spread of 10, a
    // corner lies about 14 pixels away.
    return centre + point{random_int(-spread, spread), random_int(-spread, spread)};
}

} // namespace vantle
