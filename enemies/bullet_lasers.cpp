#include "assets.h"
#include "enemies/bullet.h"
#include "enemies/bullet_effects.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr int lunge_frames = 10;
constexpr double lunge_step = 2;
/// The y-scale at which a spent beam is gone.
constexpr double vanishing_width = 0.1;

} // namespace

void bullet::breathe_as_laser() {
    if (slow || hitwall) return;
    if (breathes_in()) {
        if (is_below(yscale, 1.1)) yscale += 0.005;
    } else if (is_above(yscale, 0.8)) {
        yscale -= 0.005;
    }
}

/// Once a turn a sniper's beam moves 20 px on and grows by about 55.
void bullet::lunge(const player& hero) {
    if (hitwall) return;
    if (!slow && hero.is_turn == 1 && !overlapping<parent_solid>()) {
        if (window_timer_open(bullet_slow) && timer[growth_timer] == timer_idle)
            timer[growth_timer] = lunge_frames;
        if (timer[growth_timer] > 0) {
            move_by(along(direction, lunge_step));
            xscale += timer[growth_timer] / (exploder_wait > 0 ? 12 : 6);
        }
    }
    if (overlapping<parent_solid>()) hitwall = true;
}

/// A boss's standing beam stays where it was fired: a stub at first, and from its first turn on a
/// long reach each turn, until it meets a wall.
void bullet::extend(const player& hero) {
    if (!slow && hero.is_turn == 1 && !overlapping<parent_solid>()) {
        if (window_timer_open(bullet_slow) && !hitwall && timer[growth_timer] == timer_idle) {
            const bool stub = turns_alive < 1;
            timer[growth_timer] = stub ? 2 : 12;
            if (!stub && !is_playing(snd_laser_shot)) play_sound(snd_laser_shot);
        }
        if (timer[growth_timer] > 0) xscale += 3 - 0.75 * bullet_slow;
    }
    if (!overlapping<parent_solid>()) return;
    ease(yscale, 0, 0.1);
    if (at_most(yscale, vanishing_width / 2)) destroy();
}

/// What becomes of a bullet that has met its end and is still there.
void bullet::thin_out() {
    if (type == bullet_type::rebound) {
        if (wall_rebound_count >= max_rebound) shatter();
        return;
    }
    if (type == bullet_type::ghost || type == bullet_type::shield || is_melee()) return;
    yscale -= 0.01;
    if (at_most(yscale, vanishing_width)) destroy();
    if (type == bullet_type::sniper2) ease(yscale, 0, 0.1);
}

/// Scatters sparks over the box that the beam spans; only those that fall on it stay.
void bullet::laser_particles() const {
    const point span{along(angle, 8 * xscale).x, along(angle, laser_unit * xscale).y};
    for (int made = 0; made < floored(1.2 * xscale + tolerance); ++made) {
        const point offset{span.x * random_real(0, 1), span.y * random_real(0, 1)};
        create<laser_bullet_destroy>(position() + offset, depth);
    }
}

} // namespace vantle
