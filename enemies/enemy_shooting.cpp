/*
 * Counts an enemy toward its shot and fires the weapon of its kind. update_shot_counter raises
 * shoot_turn; at firing_turn wait_and_fire lets the aiming frames pass and calls fire, which
 * raises it once more, and past the limit the counter restarts low. on_frame_begin chooses the
 * target before it fires, so that the shot uses the latest one. Aimed volleys also feed the
 * movement cycle, through the phase timer or alert_time.
 */
#include "assets.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "enemies/penguin_head.h"
#include "enemies/shield.h"
#include "enemies/surfaces.h"
#include "player/player.h"
#include "player/player_shoot_point.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// From the turn that makes it fire to the shot: about ten frames after the hero has come to rest.
constexpr int aiming_frames = 25;
constexpr int recoil_frames = 7;
constexpr int summoning_frames = 60;

void play_at_random_pitch(sound_id sound) {
    play_sound(sound, random_real(0.8, 1.3));
}

void sound_volley(weapon_type weapon) {
    if (weapon == weapon_type::shotgun) {
        play_at_random_pitch(snd_shotgun_shoot);
    } else if (weapon == weapon_type::sniper2) {
        // Leaves the whole volley silent, snd_shoot included, while an earlier laser still sounds.
        if (is_playing(snd_laser_shot)) return;
        play_sound(snd_shoot);
        play_at_random_pitch(snd_laser_shot);
    } else if (!is_playing(snd_shoot)) {
        play_at_random_pitch(snd_shoot);
    }
}

/// The lower the counter restarts, the longer the pause before the next shot.
int restarted_shot_counter(const enemy& shooter) {
    const auto& run = game();
    // Comes first, so in the first two runs none of the later cases applies.
    if (run.runs < 2) return shooter.enemy_type == enemy_kind::shielder ? -4 : pick({0, 1});
    // With few enemies left the pauses stay short: in world 1 this holds for two or fewer, which
    // restart at 0 or 1.
    if (run.live_enemies <= run.world + 1) return pick({1, 0});
    if (run.curse_blind_heal) return pick({-1, 0, 1, 2});
    // While the slow charge is below one bubble the draw averages -0.75, against 0.4 in the
    // ordinary case below, so shots come less often.
    if (is_below(run.slow_cooldown, hero_state::charge_per_bubble)) return pick({-1, -2, 0, 0});
    return pick({-1, 0, 0, 1, 2});
}

} // namespace

void enemy::on_frame_begin() {
    auto* hero = first<player>();
    if (!hero) return;
    choose_bullet_target(*hero);
    wait_and_fire(*hero);
    bullet_sound(*hero);
    // Wraps last, because a volley fired above may just have raised alert_time.
    if (alert_time >= phase_count) alert_time = 0;
}

void enemy::choose_bullet_target(player& hero) {
    const bool in_sight =
        enemy_type == enemy_kind::shielder || !on_line<solid>(position(), hero.position());
    // When no point is found the former target is kept.
    if (auto* seen = sight_target(hero, position(), in_sight)) bullet_target = seen;
}

void enemy::wait_and_fire(const player& hero) {
    // Returns without clearing shoot_time, so an enemy frozen while aiming goes on from the same
    // count.
    if (!alert || slow || dying() || !awake()) return;
    if (shoot_turn != firing_turn)
        shoot_time = 0;
    else if (++shoot_time == aiming_frames)
        fire(hero);
}

void enemy::fire(const player& hero) {
    // Falls back on the hero himself until a target has been found.
    const point aim = bullet_target ? bullet_target->position() : hero.position();
    shake_time = recoil_frames;
    switch (traits().weapon) {
    case weapon_type::pistol:
    case weapon_type::shotgun: fire_aimed_volley(bullet_type::pistol, aim); break;
    case weapon_type::sniper2: fire_aimed_volley(bullet_type::sniper2, aim); break;
    case weapon_type::ghost: fire_aimed_volley(bullet_type::ghost, aim); break;
    case weapon_type::circle: fire_blast(); break;
    case weapon_type::rebound: fire_mortar(); break;
    case weapon_type::shield: fire_shield(aim); break;
    case weapon_type::summon: summon(); break;
    case weapon_type::none: break;
    }
    // Leaves the firing turn, which lets wait_and_fire clear shoot_time. Otherwise the count would
    // run on past 25 and never fire again.
    ++shoot_turn;
}

bullet& enemy::shoot(bullet_type type, point from, double heading) {
    auto& shot = create<bullet>(from);
    shot.type = type;
    shot.direction = shot.angle = heading;
    // After a volley this refers to its last bullet.
    my_bullet = shot;
    return shot;
}

void enemy::fire_aimed_volley(bullet_type type, point aim) {
    const kind_traits& row = traits();
    const point muzzle = head ? head->position() : position();
    // Three pellets with a multiplier of 2 make six bullets, each with its own jitter.
    for (int fired = 0; fired < row.pellets * game().enemy_bullet_multi; ++fired) {
        double heading = direction_between(muzzle, aim + random_offset(row.jitter));
        if (row.weapon == weapon_type::pistol && game().curse_ap_double_shot)
            heading += random_int(-10, 10);
        auto& shot = shoot(type, muzzle, heading);
        if (type == bullet_type::sniper2) shot.xscale = 3;
    }
    sound_volley(row.weapon);

    // With the timer running again, steer does not halt the flyer for an expired one.
    if (flies())
        timer[phase_timer] = flight_frames;
    else
        ++alert_time;
}

void enemy::fire_shield(point aim) {
    // At level 6 two shields in the room are enough to hold this one back. The name is qualified
    // because the enemy's own member shield hides the type.
    if (count<vantle::shield>() >= game().level / 3) return;
    for (int fired = 0; fired < game().enemy_bullet_multi; ++fired) {
        const double heading = direction_to(aim + random_offset(traits().jitter));
        shoot(bullet_type::shield, position(), heading).creator = this;
    }
    play_sound(snd_ghost_shot);
}

/// One bouncing shot for each hit point left, lobbed away from its surface.
void enemy::fire_mortar() {
    const point muzzle = position() + away_from_surface(c_image_angle, 15);
    for (int fired = 0; fired < hp * game().enemy_bullet_multi; ++fired)
        shoot(bullet_type::rebound, muzzle, c_image_angle + 90 + random_int(-45, 45));
}

void enemy::fire_blast() {
    for (int fired = 0; fired < game().enemy_bullet_multi; ++fired)
        shoot(bullet_type::melee, position(), 0).timer[bullet::turn_window] = 15;
}

void enemy::summon() {
    for (int laid = 0; laid < game().enemy_bullet_multi; ++laid) lay_spawner_lattice();
    my_spawned_time = summoning_frames;
}

/// Shots sound fainter from afar. The last enemy to run decides for all.
void enemy::bullet_sound(const player& hero) const {
    const double gap = distance_to(hero);
    // Full volume up to a distance of 35, half at 70. The test also keeps a gap of 0 out of the
    // division.
    if (gap > 0) set_sound_gain(snd_shoot, std::min(1.0, 35 / gap), 400);
}

void enemy::update_shot_counter() {
    if (timer[throw_timer] == 0) ++shoot_turn;
    // A player's first two runs get one more turn of peace after every shot.
    const int limit = traits().max_shoot_turn + (game().runs < 2 ? 1 : 0);
    // With a max_shoot_turn of 3 the counter restarts on reaching 4, or 5 in the first two runs.
    if (shoot_turn > limit) shoot_turn = restarted_shot_counter(*this);
}

} // namespace vantle
