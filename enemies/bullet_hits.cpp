/*
 * Settles what happens when a bullet meets a bubble, the hero, his parry zone, his sword, a wall
 * or an enemy in need of a shield. test_hits() leads the way: it tries the hero's body first, then
 * the zone, the sword and finally the surroundings. The steps share two contact counters, so that
 * one touch acts once, and the charge in slow_cooldown, which decides whether a deflection is
 * possible. A bullet that is used up is either destroyed or marked with hitwall, which leaves it
 * to fade.
 */
#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/bullet_effects.h"
#include "enemies/enemy.h"
#include "enemies/shield.h"
#include "player/defences.h"
#include "player/hurt.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr int homing_frames = 4;
/// Lets a shot get clear of a wall that its muzzle pokes into.
constexpr int wall_grace = 3;
/// Lets a shield shot get clear of its shooter.
constexpr int shield_grace = 35;
constexpr int max_tests_in_wall = 14;

bool charge_covers_deflection() {
    return at_least(game().slow_cooldown, game().bullet_deflect_cost);
}

bool can_deflect() {
    return game().bullet_deflect && charge_covers_deflection();
}

/// Sending a laser back needs no upgrade, only the charge.
bool can_answer_laser(const player& hero) {
    // Unlike a deflection, this also needs iframe to be at most 1, so a higher count left by an
    // earlier parry blocks the answer.
    return hero.iframe <= 1 && charge_covers_deflection();
}

void reward_parry(player& hero) {
    if (game().parry_iframe) hero.iframe = game().max_iframes;
}

void start_parry_clock(player& hero) {
    // A clock that is already running is left alone here, whereas meet_sword() adds 1 to it each
    // time.
    if (hero.deflection_time == 0) hero.deflection_time = 1;
}

} // namespace

// Only the first kind of foe found is refreshed; the other handle keeps its old value, and
// nearest_enemy wins when both are set. Just the hero's own beam is steered, and only while time
// is at most 4.
void bullet::update_aim() {
    if (auto* regular = nearest<enemy>(position()))
        nearest_enemy = regular;
    else if (auto* miniboss = nearest<boss_object>(position()))
        nearest_boss = miniboss;
    else if (auto* world_boss = first<big_boss>())
        nearest_boss = world_boss;

    if (!laser_deflected || time > homing_frames) return;
    if (!exists<enemy_parent>()) head_toward(random_real(0, 360));
    if (const auto foe = nearest_enemy ? nearest_enemy : nearest_boss)
        head_toward(direction_to(*foe));
}

void bullet::meet_bubble() {
    // This comes before the early return so that slow is also updated for a bullet that touches no
    // bubble.
    slow = is_frozen(*this);
    if (!overlapping<slow_collider>()) return;
    if (game().slow_bubble_shield) {
        if (is_solid_shot()) shatter();
        hitwall = true;
    }
    if (game().slow_bullets_deflect) deflected = laser_deflected = true;
}

void bullet::test_hits(player& hero) {
    // Odd counts return below, so the tests run on every other frame, except that 60 and the 0
    // after it both pass. The contact counters therefore count tests, not frames.
    if (++check_time > 60) check_time = 0;
    // A resting bullet spares a hero who is only just landing on it.
    if (check_time % 2 == 1 || (speed == 0 && hero.idle_time <= 1)) return;

    const bool on_hero = overlaps(hero);
    // The zone and the sword raise this count too. A bullet that was in the zone alone on the last
    // test left it at 1, so on reaching the hero it reads 2 and does not strike.
    collided_w_player = on_hero ? collided_w_player + 1 : 0;
    if (collided_w_player == 1 && !deflected && !laser_deflected && hero_can_be_hurt())
        strike_hero(hero);

    const bool in_parry_zone = overlapping<parry_2>();
    if (in_parry_zone) meet_parry_zone(hero);
    if (on_hero) meet_sword(hero);
    // The count clears only when the bullet is off both the hero and the zone, so going from one
    // to the other is still a single contact.
    if (!on_hero && !in_parry_zone) deflect_time = 0;

    if (type == bullet_type::shield)
        shield_enemy();
    else
        meet_wall();
}

void bullet::strike_hero(const player& hero) {
    auto& run = game();
    // The charge has to be set before the guard below reads it.
    const bool armed = hero.knifes > 0;
    // On a lucky turn this curse pays for exactly one deflection.
    if (armed && run.curse_do_or_die && !run.curse_parry_damage)
        run.slow_cooldown = hero_state::charge_per_bubble;

    const bool guarding = armed && run.bullet_deflect;
    // The strike is dropped here because the zone or the sword deals with the bullet later in the
    // same test. A ghost cannot be deflected, so it goes on to hurt him.
    if (guarding && charge_covers_deflection() && type != bullet_type::ghost) return;

    // A frozen bullet still hurts but is not used up by it.
    if (!slow) {
        if (is_laser() || is_melee())
            hitwall = true;
        else
            destroy();
    }
    hurt_hero({.damage = run.curse_parry_damage ? 2 * damage : damage});
    create<bullet_hit_player>(hero.position(), hero.depth - 1);
    // A guard that fails still breaks the bullet.
    if (guarding && (!is_melee() || image > 3)) destroy();
}

/// The zone has paid once for all that it turns.
void bullet::meet_parry_zone(player& hero) {
    ++deflect_time;
    // Off the hero, test_hits() has just reset the count to 0, so it becomes 1 here; on the hero
    // it is at least 2.
    const bool first_touch_of_zone_alone = ++collided_w_player == 1;
    if (deflected) return;
    if (is_solid_shot() && first_touch_of_zone_alone) make_impact_burst();
    if (deflect_time != 1 || hero.knifes <= 0) return;

    if (is_solid_shot() && can_deflect()) {
        deflected = true;
        turn_back();
        start_parry_clock(hero);
        reward_parry(hero);
    } else if (is_laser() && can_answer_laser(hero)) {
        answer_laser(hero);
        start_parry_clock(hero);
        if (first_touch_of_zone_alone) hero.iframe = game().max_iframes;
    }
}

void bullet::meet_sword(player& hero) {
    ++deflect_time;
    ++collided_w_player;
    // If the zone has handled this test, deflect_time is already 2 or more, so the sword never
    // deflects the same touch again.
    if (is_melee() || deflect_time != 1 || deflected || hero.knifes <= 0) return;
    if (!exists<slowmotion>() && hero.iframe == 0) hit_stop(3);

    auto& run = game();
    if (is_solid_shot() && can_deflect()) {
        deflected = true;
        hero.deflection_time += 1;
        if (nearest_enemy)
            head_toward(direction_to(*nearest_enemy));
        else
            turn_back();
        // While a parry zone exists the deflection costs nothing here, although can_deflect()
        // still required the full charge.
        if (!exists<parry_2>()) run.slow_cooldown -= run.bullet_deflect_cost;
        reward_parry(hero);
    } else if (is_laser() && can_answer_laser(hero)) {
        run.slow_cooldown -= run.bullet_deflect_cost;
        answer_laser(hero);
        hero.deflection_time += 1;
    }
}

void bullet::turn_back() {
    // An angle of 90 becomes something from 255 to 285.
    head_toward(angle + 180 + random_int(-15, 15));
}

/// A beam cannot be turned: it dies, and the hero fires one of his own.
void bullet::answer_laser(player& hero) {
    // Only deflected is set on the old beam, not laser_deflected, so choose_look() keeps its own
    // colour while the sword and the zone ignore it from now on.
    deflected = hitwall = true;
    auto& answer = create<bullet>(hero.position());
    answer.type = bullet_type::sniper2;
    answer.deflected = answer.laser_deflected = true;
    const bool has_target = exists<enemy>() && nearest_enemy;
    answer.head_toward(has_target ? direction_to(*nearest_enemy) : angle + 180);
    reward_parry(hero);
}

void bullet::meet_wall() {
    if (!overlapping<parent_solid>()) {
        wall_rebound_time = 0;
        return;
    }
    if (time <= wall_grace) return;
    if (type == bullet_type::rebound)
        rebound();
    else if (is_solid_shot())
        shatter();
    hitwall = true;
}

void bullet::rebound() {
    // Each test inside a wall uses up a bounce, and wall_rebound_time goes back to 0 only in the
    // open. A shot stuck for more than 14 tests gets no further bounces.
    if (++wall_rebound_time > max_tests_in_wall || wall_rebound_count >= max_rebound) return;
    ++wall_rebound_count;
    if (!is_playing(snd_bullet_rebound_hit))
        play_sound(snd_bullet_rebound_hit, random_real(0.8, 1));
    if (overlapping<solid>()) {
        bounce_off<solid>();
        direction += random_int(-45, 45);
    }
    head_toward(direction);
}

/// A shield shot is used up by the first enemy other than its shooter.
void bullet::shield_enemy() {
    auto* wearer = time > shield_grace ? overlapping<enemy>() : nullptr;
    if (wearer && !overlapping<shield>()) {
        // This only starts the enemy's own count; raise_shield_when_due() creates the shield a
        // little later.
        wearer->shield_create = 1;
        if (creator.get() != wearer) hit_companion = true;
        hitwall = true;
    }
    // Once it has served a companion the shot shrinks on each test, touching or not: a scale of
    // 0.9 goes to 0.6, 0.3 and 0, and then it is destroyed.
    if (!hit_companion) return;
    xscale -= 0.3;
    yscale -= 0.3;
    if (at_most(yscale, 0.1)) destroy();
}

void bullet::make_impact_burst() const {
    place<bullet_destroy>({.at = position(), .depth = depth, .angle = angle});
}

void bullet::shatter() {
    make_impact_burst();
    destroy();
}

} // namespace vantle
