/*
 * Fires a miniboss's volley on its shooting turn. shoot_when_due waits for the firing frame,
 * fire_volley turns the pattern from the table into directions, and fire makes each bullet.
 * Directions are in degrees, with 0 to the right, 90 up and 270 down, and are scattered at random,
 * so no two volleys need look alike.
 */
#include "bosses/boss_object.h"

#include "bosses/miniboss_table.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "player/player.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

constexpr int firing_frame = 13;
constexpr int recoil_frames = 4;
constexpr int half_circle_spread = 60;

void play_volley_sound(bullet_type type) {
    if (type == bullet_type::ghost) play_sound(snd_ghost_shot);
    // A ghost volley plays the shotgun sound as well as its own.
    play_sound(type == bullet_type::sniper2 ? snd_laser_shot : snd_shotgun_shoot);
}

} // namespace

void boss_object::shoot_when_due(const player& hero) {
    shoot_time = move_turn == turn_to_shoot ? shoot_time + 1 : 0;
    if (shoot_time != firing_frame) return;
    fire_volley(hero);
    play_volley_sound(traits->volley.bullet_type);
    shake_screen();
    shake_time = recoil_frames;
    // Ending the turn here sets shoot_time back to 0 on the next call, so a shooting turn fires
    // one volley.
    ++move_turn;
}

void boss_object::fire_volley(const player& hero) const {
    const int bullets = traits->volley.bullets_to_shoot * game().enemy_bullet_multi;
    const int spread = traits->volley.spread_angle;
    const auto cone = [&](double middle, double longest_window) {
        for (int i = 0; i < bullets; ++i)
            fire(middle + random_real(-spread, spread), longest_window, 3);
    };
    const auto spray = [&](int shots, double middle, int low, int high) {
        for (int i = 0; i < shots; ++i) fire(middle + random_int(low, high), 3, 100);
    };
    const auto four_arms = [&](double first) {
        // Whole division drops the remainder: 25 bullets give 6 an arm, 24 in all, and fewer than
        // 4 would give none.
        for (const int arm : {0, 180, 270, 90}) spray(bullets / 4, first + arm, -spread, spread);
    };
    switch (traits->volley.shoot_type) {
    case shot_pattern::towards: return cone(player_point_direction, 4);
    case shot_pattern::defined_side: return cone(is_above(x, hero.x) ? 180 : 0, 4.5);
    case shot_pattern::defined_up: return cone(90, 4.5);
    case shot_pattern::defined_down: return cone(270, 4.5);
    // Ends at 359 because 360 would be 0 again and make that direction twice as likely.
    case shot_pattern::circle: return spray(bullets, 0, 0, 359);
    case shot_pattern::half_circle:
        // This fan is 120 degrees wide whatever the table's spread_angle says.
        return spray(bullets, direction_to(hero), -half_circle_spread, half_circle_spread);
    case shot_pattern::cross: return four_arms(0);
    case shot_pattern::x: return four_arms(45);
    }
}

/// Each bullet gets a first move of its own length, which spreads the volley out in depth.
void boss_object::fire(double toward, double longest_window, int layers_in_front) const {
    const auto& volley = traits->volley;
    auto& shot = fire_boss_bullet(volley.bullet_type, position(), toward, depth - layers_in_front);
    if (volley.bullet_type == bullet_type::rebound) shot.max_rebound = volley.bullet_rebound;
    shot.timer[bullet::launch_window] = random_real(2, longest_window);
}

} // namespace vantle
