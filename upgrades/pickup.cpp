#include "upgrades/pickup.h"

#include "core/game_system.h"
#include "player/knife.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "rooms/move_and_collide.h"
#include "rooms/solid.h"

namespace vantle {

void pickup::on_create() {
    max_turns_to_fade = game().orb_max_turns;
}

bool pickup::being_caught() const {
    return catchable() && (overlapping<player>() || overlapping<knife>());
}

void pickup::freeze_in_bubble() {
    slow = is_frozen(*this);
    image_speed = slow ? 0.3 : 1;
}

void pickup::flicker_on_last_turn() {
    alpha = 1;
    if (turns_to_fade == max_turns_to_fade && ++flick_time % 3 != 0) alpha = 0;
}

void pickup::count_turn() {
    if (timer[turn_timer] != 1 || slow) return;
    ++turns_to_fade;
    if (game().vortex) timer[vortex_timer] = 15;
}

/// Two steps a frame, and only the first looks for blocks: a pickup may end up a little way into
/// one, where it stops dead.
void pickup::fly(double launch_speed) {
    move_and_collide(*this, hsp, vsp);
    if (overlapping<solid>()) {
        hsp = vsp = 0;
        return;
    }
    const point wanted = timer[launch_timer] > 1 ? along(direction, launch_speed) : point{};
    ease(hsp, wanted.x, 0.1);
    ease(vsp, wanted.y, 0.1);
    move_by({hsp, vsp});
}

void pickup::follow_magnet(const player& hero) {
    const int reach = game().ap_orb_grab_distance + game().ap_orb_grab_distance_plus;
    if (catchable() && distance_to(hero) < reach && !on_line<solid>(position(), hero.position()))
        ease_to(hero.position(), 0.1);
}

/// The pull builds for ten frames after each counted turn, then dies away.
void pickup::follow_vortex(const player& hero) {
    if (game().vortex && timer[vortex_timer] > 5)
        ease(fly_spd, 1, 0.1);
    else
        ease(fly_spd, 0, 0.08);
    ease_to(hero.position(), fly_spd / 10);
}

} // namespace vantle
