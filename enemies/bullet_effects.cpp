/*
 * Runs the short-lived sprites that accompany bullets: flashes, bursts, splinters, sparks and
 * puffs. on_create() fixes the sprite and the random values once, and on_frame() then moves, turns
 * or fades the object until its animation ends or its alpha runs out. Several of them also watch
 * whether time is running, so that they slow down or stand still along with the action.
 */
#include "enemies/bullet_effects.h"

#include "assets.h"
#include "enemies/bullet.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "player/turns.h"

namespace vantle {
namespace {

constexpr double flash_depth = -9999;
constexpr double hero_burst_depth = -999;
constexpr double effect_alpha = 0.6;

} // namespace

void muzzle_flash::on_create() {
    sprite = spr_muzzle_flash;
}

void muzzle_flash::on_frame() {
    const bool stopped = exists<slowmotion>();
    // A stopped animation cannot reach its end, which is what destroys the flash, so it stays for
    // as long as slowmotion exists.
    image_speed = stopped ? 0 : 1;
    if (stopped && sprite == spr_boss_explosion) image = 2;
    depth = flash_depth;
    if (creator) angle = creator->angle;
}

void bullet_destroy::on_create() {
    sprite = spr_bullet_destroy;
}

void bullet_destroy::on_frame() {
    if (!exists<player>()) return;
    alpha = effect_alpha;
    // The two tests group together before the choice, so either one gives speed 2; otherwise the
    // burst plays at a tenth of that.
    image_speed = time_is_running() || timer[hurry_timer] > 0 ? 2 : 0.2;
    constexpr int skipped_image = 7;
    // Both tests are needed: 6.6 rounds to 7 and 7.6 floors to 7, and either value jumps to 8.
    if (rounded(image) == skipped_image || floored(image) == skipped_image)
        image = skipped_image + 1;
}

void bullet_destrou_part::on_create() {
    sprite = spr_bullet_destrou_part;
    image = random_int(0, 6);
    alpha = effect_alpha;
    spd = random_real(0.8, 1.3);
    slowmospd = random_real(0.03, 0.06);
    min_xscale = random_real(1.5, 2);
    max_xscale = random_real(1.8, 2.2);
    xscale = min_xscale;
    yscale = pick({-1, 1});
}

void bullet_destrou_part::on_frame() {
    angle = direction;
    if (!exists<player>()) return;
    if (time_is_running(4)) {
        time += 1;
        speed = spd;
        if (xscale < max_xscale) xscale += 0.08;
    } else {
        time += 0.01;
        speed = slowmospd;
        if (xscale > min_xscale) xscale -= 0.01;
    }
    // A running frame adds 1 to time and any other adds 0.01, so the fade waits for about fifteen
    // running frames. Once begun it no longer depends on the turn: an alpha of 0.6 is gone in
    // about 60 frames.
    if (is_above(time, 15)) alpha -= 0.01;
    if (at_most(alpha, 0)) destroy();
}

void scatter_debris(double x, double y, double angle) {
    for (int left = random_int(3, 4); left > 0; --left) {
        auto& splinter = place<bullet_destrou_part>({.at = {x, y}, .angle = angle});
        // on_frame() copies direction into angle, so the angle given at placement lasts only until
        // the splinter's first frame.
        splinter.direction = random_real(0, 360);
    }
}

void bullet_hit_player::on_create() {
    sprite = spr_bullet_hit_player;
    set_scale(2);
    // Zero is not among the choices, so the burst always spins.
    rot = pick({-15, -10, -5, 5, 10, 15});
}

void bullet_hit_player::on_frame() {
    image_speed = frame_rate() == normal_frame_rate ? 1 : 0;
    depth = hero_burst_depth;
    angle += rot;
}

void laser_bullet_destroy::on_create() {
    sprite = spr_laser_destroyed;
    if (!overlapping<bullet>()) {
        destroy();
        return;
    }
    image = random_int(0, 3);
    alpha_decrease = random_real(0.001, 0.03);
    hsp = pick({0.0, 0.1, -0.1});
    vsp = random_real(-0.3, -0.1);
}

void laser_bullet_destroy::on_frame() {
    move_by({hsp, vsp});
    alpha -= alpha_decrease;
    if (at_most(alpha, 0)) destroy();
}

void bullet_trail::on_create() {
    sprite = spr_bullet_trail;
    image_speed = 0.1;
    angle = pick({0, 45, 90});
    alpha = 0.85;
}

void bullet_trail::on_frame() {
    alpha -= 0.008;
}

} // namespace vantle
