/*
 * Runs a boss that takes its turns on the hero's turn pulse. A turn opens a move window and picks
 * a direction; turn 2 warns and chooses the burst's shape, turn 3 fires it, and past turn 5 the
 * cycle wraps. on_frame_begin applies hsp and vsp, which on_frame then renews for the next frame.
 * act has to come before lurch there, because it clears both speeds when no pulse is running and
 * lurch sets them again while the window is open.
 */
#include "bosses/boss.h"

#include "assets.h"
#include "bosses/boss_parent.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/bullet_effects.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "player/surface.h"
#include "rooms/move_and_collide.h"
#include "rooms/solid.h"
#include "screens/screenshake.h"
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr double movespeed = 4;
constexpr int warning_turn = 2;
constexpr int burst_turn = 3;
constexpr int last_turn = 5;
constexpr int bullets_per_arm = 16;
constexpr int angle_variation = 25;
/// At this many hit points or fewer it fires all round and cuts its cycle short.
constexpr int enraged_hp = 3;

} // namespace

void boss::on_create() {
    sprite = spr_boss;
    mask = spr_boss_collider;
}

void boss::on_frame_begin() {
    move_and_collide(*this, hsp, vsp);
}

void boss::on_frame() {
    const auto* hero = first<player>();
    if (hp <= 0) run_death();
    depth = hero && overlaps(*hero) ? hero->depth + 1 : -8000;
    if (hero && hp > 0 && !game().slow) act(*hero);
    wrap_cycle();
    lurch();
    thud_against_blocks();
    feel_landing(hero);
    if (timer[hit_window] == 170) --hp;
}

void boss::on_destroy() {
    game().infinite_room = true;
    destroy_all<bullet>();
}

/// It explodes, starts to blink, falls and is gone.
void boss::run_death() {
    ++dead_time;
    game().player_hp = game().player_max_hp;
    if (in_range(dead_time, 2, 149)) {
        const point at{x + random_real(-20, 20), y + random_int(-20, 20)};
        create<bullet_destroy>(at, depth - 1).timer[bullet_destroy::hurry_timer] = 80;
        if (dead_time % 13 == 0) play_sound(snd_boss_explosion);
    }
    if (dead_time > 90) alpha = dead_time % 2;
    // on_frame skips act at 0 hp, so its clearing of vsp no longer happens and the fall can gather
    // speed.
    if (dead_time > 150) vsp += 0.1;
    if (dead_time > 350) destroy();
}

void boss::act(const player& hero) {
    if (is_boss_pulse(hero)) take_turn();
    // This runs on every active frame of turn 2, so the shape is drawn again and again, and the
    // last draw before turn 3 is the one fired.
    if (turn == warning_turn)
        shoot_direction =
            hp > enraged_hp ? pick({burst_shape::cross, burst_shape::x}) : burst_shape::both;
    if (turn == burst_turn) {
        fire_burst();
        // Moving on to turn 4 at once keeps the burst to a single frame.
        ++turn;
    }
    if (hero.timer[turn_pulse] > 0)
        move_by({hsp, vsp});
    else
        hsp = vsp = 0;
}

void boss::take_turn() {
    ++turn;
    timer[move_window] = 60;
    altvsp = pick({0.0, -movespeed, movespeed});
    althsp = pick({0.0, -movespeed, movespeed});
    if (turn != burst_turn) move_direction = pick(all_sides);
}

void boss::fire_burst() const {
    const int first_arm = shoot_direction == burst_shape::x ? 45 : 0;
    const int between_arms = shoot_direction == burst_shape::both ? 45 : 90;
    // A cross has arms at 0, 90, 180 and 270 degrees and fires 64 bullets; both shapes together
    // make eight arms and 128. At 45 degrees apart, neighbouring arms overlap by 5 degrees.
    for (int arm = first_arm; arm < 360; arm += between_arms) {
        for (int i = 0; i < bullets_per_arm; ++i) {
            auto& shot = create<bullet>(position(), depth + 1);
            shot.direction = normal_angle(arm + random_int(-angle_variation, angle_variation));
            shot.timer[bullet::turn_window] = 6;
        }
    }
}

void boss::wrap_cycle() {
    // From 0 a cycle takes five pulses, since turn 3 passes straight to 4. Starting at 1 saves one
    // of them.
    if (turn > last_turn) turn = hp <= enraged_hp ? 1 : hp <= 5 ? random_int(0, 1) : 0;
}

void boss::lurch() {
    if (timer[move_window] <= 50 || !move_direction) return;
    const point way = offset_toward(*move_direction, 1);
    if (overlapping<parent_solid>(way * (move_direction == side::right ? 4 : 6))) return;
    // The chosen axis gets full speed and the other gets the drift: a move up sets vsp to -4 and
    // hsp to althsp.
    hsp = way.x != 0 ? way.x * movespeed : althsp;
    vsp = way.y != 0 ? way.y * movespeed : altvsp;
}

void boss::thud_against_blocks() {
    const bool touching = std::ranges::any_of(all_sides, [this](side each) {
        return overlapping<parent_solid>(offset_toward(each, 1)) != nullptr;
    });
    on_wall = touching ? on_wall + 1 : 0;
    // Only the second frame of unbroken contact thuds, so resting against a block stays silent
    // until the boss has left it and touched again.
    if (on_wall != 2) return;
    play_sound(snd_land);
    shake_screen();
}

/// A landing costs it two points: one now and one through the hit window.
void boss::feel_landing(const player* hero) {
    // A count of 1 marks the first frame of contact, so staying on the boss costs it nothing more.
    // A landing at 1 hp leaves 0 and the hit window then makes it -1, so tests for death must use
    // hp <= 0.
    damage = hero && hp > 0 && hero->idle_time == 0 && overlaps(*hero) ? damage + 1 : 0;
    if (damage != 1) return;
    --hp;
    timer[hit_window] = 180;
    shake_screen(45);
    hit_stop();
}

void boss::on_draw() {
    draw_shadow(*this);
    if (turn == warning_turn) draw_sprite(spr_ready_to_shoot, 0, {x, y - 20});
    draw_self();
    const bool nearly_dead = hp < 2 && game().room_time % 15 == 0;
    const bool just_hit = timer[hit_window] > 0 && rounded(timer[hit_window]) % 3 == 0;
    if (nearly_dead || just_hit)
        draw_sprite(sprite, image, position(), {.tint = rgb(255, 0, 0), .alpha = 0.8});
}

} // namespace vantle
