#include "enemies/bullet.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/bullet_effects.h"
#include "enemies/bullet_not_spawn.h"
#include "enemies/enemy.h"
#include "player/player.h"

namespace vantle {
namespace {

constexpr double bullet_depth = -500;
constexpr int launch_frames = 4;
constexpr int landing_frames = 3;
/// Tested before the speed grows, so the last step may go past it.
constexpr double top_spd = 5;
constexpr double braking = 0.2;
constexpr int breath_time = 40;
/// A laser slides out of the muzzle for this many frames, turn or no turn.
constexpr int creep_frames = 8;

double slow_factor(const player& hero) {
    return game().bullet_slow + (hero.knifes == 0 && game().no_sword_bullets_slow ? 1 : 0);
}

instance* nearest_foe(point to) {
    if (auto* regular = nearest<enemy>(to)) return regular;
    if (auto* miniboss = nearest<boss_object>(to)) return miniboss;
    return nearest<big_boss>(to);
}

} // namespace

void bullet::on_create() {
    sprite = spr_bullet;
    image_speed = 0;
    speed = 1;
    depth = bullet_depth;
    nearest_enemy = nearest_foe(position());
    // One fired during a landing waits for the window that the landing's end opens.
    if (const auto* hero = first<player>(); hero && hero->idle_time > 0)
        timer[launch_window] = launch_frames;
    create<muzzle_flash>(position(), depth).creator = this;
}

void bullet::on_frame() {
    auto* hero = first<player>();
    if (!hero) {
        brake();
        return;
    }
    if (time == 0) choose_look();
    if (is_laser() && time < creep_frames) move_by(along(direction));
    if (time < 300 && overlapping<bullet_not_spawn>()) destroy();
    count_up(time, 600);
    bullet_slow = slow_factor(*hero);
    update_aim();
    meet_bubble();

    move_by_turns(*hero);
    if (is_laser()) breathe_as_laser();
    count_down(exploder_wait);
    if (type == bullet_type::sniper2) lunge(*hero);
    if (type == bullet_type::laser_line) extend(*hero);

    test_hits(*hero);
    if (hitwall) thin_out();
}

void bullet::on_frame_end() {
    choose_look();
}

void bullet::on_animation_end() {
    if (is_melee()) destroy();
}

void bullet::on_destroy() {
    laser_particles();
}

void bullet::move_by_turns(const player& hero) {
    count_down(move_time);
    // A moving platform or a menu can hold the hero's rest count at 0; it is still one landing.
    if (hero.idle_time == 0 && !landing_counted) count_landing();
    landing_counted = hero.idle_time == 0;

    const bool in_window = !slow && (window_timer_open() || move_time > 0);
    if (!in_window)
        brake();
    else if (may_move(hero))
        accelerate();
}

void bullet::count_landing() {
    if (timer[turn_window] == timer_idle) timer[turn_window] = landing_frames;
    if (++turns_alive > 5 && distance_to(room_centre) > 650) destroy();
}

bool bullet::window_timer_open(double turn_window_above) const {
    return (timer[turn_window] > turn_window_above && timer[launch_window] == timer_idle) ||
           (timer[launch_window] > 0 && timer[turn_window] == timer_idle);
}

bool bullet::may_move(const player& hero) const {
    return hero.is_turn == 1 || (creator_name == bullet_source::boss && !game().curse_half_hp);
}

void bullet::accelerate() {
    if (is_melee()) {
        speed = 0;
        return;
    }
    if (type == bullet_type::ghost)
        accel = 1.2 - 0.5 * bullet_slow;
    else if (type && exploder_wait == 0)
        accel = 1.5 - 0.5 * bullet_slow;

    // A little gentler before its first turn, which gives the player more room after a shot.
    const double first_speed = turns_alive < 1 ? 0.1 : 0;
    if (is_below(spd, top_spd)) spd += (is_laser() ? 0 : accel) - first_speed;
    speed = spd;
    angle = direction;
    if (is_below(xscale, 1.1)) xscale += 0.1;
}

void bullet::brake() {
    spd = is_above(spd, braking) ? spd - braking : 0;
    speed = slow ? eased(speed, 0, 0.4) : spd;
    if (about_equal(speed, 0)) speed = 0;
    if (!slow && !is_laser() && !is_melee()) breathe();
}

/// Moves the breathing clock on; true in the first half of its cycle.
bool bullet::breathes_in() {
    if (++anim_time > breath_time) anim_time = 0;
    return anim_time < breath_time / 2;
}

void bullet::breathe() {
    if (breathes_in()) {
        if (is_below(xscale, 1.3)) xscale += 0.011;
        if (is_above(yscale, 0.7)) yscale -= 0.01;
    } else {
        if (is_above(xscale, 0.8)) xscale -= 0.01;
        if (is_below(yscale, 1.3)) yscale += 0.01;
    }
}

} // namespace vantle
