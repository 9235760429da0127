/*
 * Fires the volleys of the world bosses. When a shot comes due, shoot_when_due starts the pose and
 * the recoil and picks the attack by boss_id: a fan, or an aimed burst that a ring or a wall may
 * follow. These shots go through fire, which adds a random flight time to what fire_boss_bullet
 * makes, while fire_laser calls that function itself and sets its own time. The wall needs
 * player_side, so note_side_of must have stored a side before one can be fired.
 */
#include "bosses/big_boss.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/bullet_not_spawn.h"
#include "player/player.h"
#include "player/surface.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

constexpr int rest_before_shooting = 5;
constexpr int attack_pose_length = 44;
constexpr int recoil_frames = 9;

constexpr int fan_spread = 85;
constexpr int burst_size = 6;
constexpr int burst_spread = 70;
constexpr double ring_bullet_scale = 1.5;
constexpr double laser_clearance = 20;

/// At this many hit points or fewer, the wall is denser and comes from behind the hero.
constexpr int desperate_hp = 5;
constexpr double lane_stretch = 50;

/// One of `low`, `low` + 20, ... `high`.
int random_line(int low, int high) {
    // From 40 to 240 the division gives 10, so there are eleven lines, both ends included.
    return low + 20 * random_int(0, (high - low) / 20);
}

/// Where a bullet of a wall starts that sweeps toward `heading`.
point wall_start(side heading) {
    switch (heading) {
    case side::right: return {40, random_line(40, 240)};
    case side::left: return {420, random_line(40, 240)};
    case side::down: return {random_line(120, 360), 0};
    case side::up: break;
    }
    return {random_line(120, 360), 290};
}

void open_safe_lane(bool horizontal, double depth) {
    const point at =
        horizontal ? point{40, random_line(40, 240)} : point{random_line(100, 240), 170};
    auto& lane = create<bullet_not_spawn>(at, depth);
    lane.horizontal = horizontal;
    (horizontal ? lane.xscale : lane.yscale) = lane_stretch;
}

} // namespace

void big_boss::shoot_when_due(const player& hero) {
    // Zero means no pose. A volley lifts the count to 1, and it then climbs with each call until
    // 45 puts it back to 0. A volley during the pose moves it on by one more instead of restarting
    // it.
    if (attack_time > 0 && ++attack_time > attack_pose_length) attack_time = 0;
    if (!is_due(turn_to_shoot, rest_before_shooting)) return;

    // call_minions refuses once enemies_created reaches enemies_to_spawn, so clearing the count
    // lets minions be called again.
    enemies_created = 0;
    shake_time = recoil_frames;
    shake_screen();
    ++attack_time;
    switch (boss_id) {
    case boss_identity::gardener: fire_fan(bullet_type::pistol); break;
    case boss_identity::astronomer: fire_fan(bullet_type::rebound); break;
    case boss_identity::sexton: break; // It fires while it jumps.
    case boss_identity::horologist:
        fire_aimed_burst(hero);
        if (game().bad_ending)
            fire_ring();
        else if (player_side)
            fire_wall(*player_side);
        break;
    }
}

void big_boss::note_side_of(const player& hero) {
    if (hero.idle_time != 15) return;
    // On an exact diagonal side_toward returns nothing, and the side noted earlier stays.
    if (const auto seen = side_toward(hero)) player_side = seen;
}

void big_boss::fire(bullet_type type, point from, double toward, double scale) const {
    auto& shot = fire_boss_bullet(type, from, toward, depth);
    shot.move_time = random_real(2.5, 5);
    if (scale != 1) shot.set_scale(scale);
}

/// All over the open side of the surface that the boss stands on.
void big_boss::fire_fan(bullet_type type) const {
    play_sound(snd_shotgun_shoot);
    // With angle at 0 the shots leave between 5 and 175 degrees, which keeps them 5 degrees clear
    // of the surface.
    for (int i = 0; i < bullets_to_shoot(); ++i)
        fire(type, position(), angle + 90 + random_int(-fan_spread, fan_spread));
}

void big_boss::fire_aimed_burst(const player& hero) const {
    const auto bltype = hp >= 7   ? bullet_type::pistol
                        : hp >= 3 ? bullet_type::sniper2
                                  : bullet_type::ghost;
    if (bltype == bullet_type::pistol) play_sound(snd_shoot);
    if (bltype == bullet_type::sniper2) play_sound(snd_laser_shot);
    for (int i = 0; i < burst_size; ++i)
        fire(bltype, position(), direction_to(hero) + random_int(-burst_spread, burst_spread));
}

/// Large ghosts close in on the boss from far outside the room.
void big_boss::fire_ring() const {
    for (int i = 0; i < bullets_to_shoot(); ++i) {
        const point from{240 + along(random_int(0, 360), 600).x,
                         135 + along(random_int(0, 360), 480).y};
        fire(bullet_type::ghost, from, direction_between(from, position()), ring_bullet_scale);
    }
}

void big_boss::fire_wall(side hero_side) const {
    const bool horizontal = step_x(hero_side) != 0;
    const bool desperate = hp <= desperate_hp;
    const side heading = desperate ? opposite(hero_side) : hero_side;
    const double toward = direction_between({}, offset_toward(heading, 1));
    // With the hero to the right and hp at 4, the wall heads left from x = 420 with seven bullets
    // more than bullets_to_shoot(). Starts are drawn independently, so bullets may share a line.
    const int bullets = bullets_to_shoot() + (horizontal ? 2 : 5) + (desperate ? 5 : 0);
    open_safe_lane(horizontal, depth);
    for (int i = 0; i < bullets; ++i) fire(bullet_type::ghost, wall_start(heading), toward);
}

void big_boss::fire_laser(const player& hero) const {
    if (count<bullet>() >= bullets_to_shoot()) return;
    if (distance_to(hero) > laser_clearance) {
        // The aim loosens as hp falls: 15 degrees either way at 5 hp, 39 at 1.
        const int spread = 45 - 6 * hp;
        const double toward = direction_to(hero) + random_int(-spread, spread);
        auto& beam = fire_boss_bullet(bullet_type::laser_line, position(), toward, depth);
        // fire_boss_bullet sets the direction but not the angle, and names the boss as the source,
        // so both are set here afterwards.
        beam.angle = beam.direction;
        beam.creator_name = bullet_source::regular;
        beam.move_time = 1;
        // With both timers running no window opens: the beam waits for the hero's next landing.
        beam.timer[bullet::turn_window] = beam.timer[bullet::launch_window] = 2;
    }
    if (!is_playing(snd_shoot)) play_sound(snd_shoot);
}

} // namespace vantle
