/*
 * Turns contact with the hero, his swords, deflected bullets and retribution bubbles into damage.
 * The meet_ methods leave their findings in separate counters, and take_hit_if_struck takes one
 * hit point when called while at least one of them stands at exactly 1. The two sword counters
 * stay raised until clear_latches finds the sword gone. forecast_hit does no damage and only times
 * the mark that draw_marks shows.
 */
#include "assets.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/bullet_effects.h"
#include "enemies/enemy.h"
#include "enemies/hit_effects.h"
#include "player/defences.h"
#include "player/hurt.h"
#include "player/joystick_point_float.h"
#include "player/knife.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

/// Until it is older than this, an enemy and the hero pass through each other.
constexpr int harmless_frames = 5;
constexpr int forecast_frames = 10;
constexpr int ping_pong_turns = 2;

bool jump_would_carry_sword(const player& hero) {
    // With a sword lying about, only a jump that picks it up on the way is foretold.
    if (const auto* lying = first<knife_get>()) return lying->on_pl_pt > 2;
    return hero.knifes > 0;
}

// Stopping the old sound first makes quick hits restart it instead of piling up.
void sound_hit() {
    stop_sound(snd_hit);
    set_sound_gain(snd_hit, game().sfx_volume);
    play_sound(snd_hit, random_real(0.7, 1.2));
}

} // namespace

void enemy::forecast_hit(const player& hero) {
    // Looks only in every third frame, but each success refills the countdown to 10, which bridges
    // the frames between.
    if (life_time % 3 == 0 && overlapping<mouse_will_collide>() && jump_would_carry_sword(hero))
        willgetdamage_time = forecast_frames;
    x_target_draw_time = willgetdamage_time > 0 ? x_target_draw_time + 1 : 0;
    count_down(willgetdamage_time);
}

void enemy::touch_hero(const player& hero) {
    // Losing contact clears both counters, so the next touch counts as a first one again.
    if (life_time <= harmless_frames || !overlaps(hero)) {
        contact_player = slowmo = 0;
        return;
    }
    ++contact_player;
    const bool armed = hero.knifes > 0;
    // Stands before the shield test, so the enemy's shield does not spare the hero this one.
    if (enemy_type == enemy_kind::fly_spike && contact_player == 1 && hero_can_be_hurt()) {
        if (armed) hit_stop();
        hurt_hero();
    }
    if (shield) return;

    // Climbs for an unarmed hero too, so a sword gained in mid-contact brings no hit stop here.
    if (++slowmo == 1 && armed) hit_stop();
    if (armed)
        meet_dash(hero);
    else if (hero.idle_time == 1 && hero_can_be_hurt())
        hurt_hero();
}

void enemy::meet_dash(const player& hero) {
    if (enemy_type == enemy_kind::walk_spike && hero_can_be_hurt()) {
        dead_by = cause_of_death::dash;
        hit_stop();
        hurt_hero({.pitch = random_real(0.7, 1.2)});
    }
    // Climbing past 1 keeps a long contact from striking in every frame.
    if (hero.timer[dash_guard] == timer_idle) ++take_damage;
}

void enemy::meet_flying_sword() {
    auto* sword = overlapping<knife>();
    if (!sword) return;
    const bool moving = rounded(sword->speed) != 0;
    if (moving) count_up(knife_damage, 10);
    // Lets through the first touch, and later even counts unless the enemy is frozen: 1 and 4
    // pass, 3 returns.
    if (knife_damage != 1 && (knife_damage % 2 == 1 || slow)) return;

    dead_by = cause_of_death::sword;
    if (game().pierce_knife || !moving) return;
    if (sword->type == sword_type::ghost)
        sword->destroy();
    else
        sword->drop(ping_pong_turns);
}

void enemy::meet_returning_sword() {
    const auto* sword = overlapping<knife_get>();
    if (!sword && !overlapping<knife>()) part_created = 0;
    if (life_time % 2 == 1 || !game().knife_boomerang || !sword || sword->move_time <= 2) return;

    dead_by = cause_of_death::sword;
    // The increment comes first in the test, so the hit counts even when the enemy is frozen or
    // its ten bursts of debris are used up.
    if (++boomerang_damage == 1 && !slow && part_created < 10) {
        scatter_debris(sword->x, sword->y, c_image_angle);
        ++part_created;
    }
}

/// A piercing bullet that stays on the enemy hits again in every second frame.
void enemy::meet_deflected_bullet() {
    auto* shot = life_time % 2 == 0 ? overlapping<bullet>() : nullptr;
    bullet_damage = shot && shot->deflected ? 1 : 0;
    if (bullet_damage == 0 || game().bullet_pierce) return;
    shot->destroy();
    dead_by = cause_of_death::bullet;
}

void enemy::meet_retribution() {
    retribution_damage = life_time % 2 == 0 && overlapping<retribution_bubble>() ? 1 : 0;
}

void enemy::take_hit_if_struck(const player& hero) {
    // Several causes at once still cost a single hit point.
    if (take_damage != 1 && knife_damage != 1 && boomerang_damage != 1 && bullet_damage != 1 &&
        retribution_damage != 1)
        return;

    create<death_animation>(position(), depth).type = blood_type::air;
    if (!outline_disable) create<hit_effect>(position(), hero.depth - 1);
    sound_hit();
    if (!dying()) shake_screen(60);

    shoot_turn = 0;
    count_down(hp);
    if (hp == 0) outline_disable = true;
}

void enemy::clear_latches() {
    if (life_time % 2 == 1) return;
    if (!overlapping<knife>()) knife_damage = 0;
    if (!overlapping<knife_get>()) boomerang_damage = 0;
}

} // namespace vantle
