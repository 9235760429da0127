/*
 * Moves the particles that burst out, drift and then home on a goal. Both kinds call launch when
 * made, then drift each frame, and start home_on once drift returns true. time_back is the shared
 * clock of the return: it staggers the departures and picks the frame of each sound.
 */
#include "player/particles.h"

#include "assets.h"
#include "player/death.h"
#include "player/player.h"
#include "upgrades/meta_upgrade.h"

namespace vantle {
namespace {

constexpr int drift_timer = 0;
constexpr int sets_off_after = 60;

void ease_scales(instance& particle, double length, double thickness, double fraction) {
    ease(particle.xscale, length, fraction);
    ease(particle.yscale, thickness, fraction);
}

void whoosh() {
    // Stopping the sound first makes a crowd of particles restart one sound instead of piling up
    // many.
    stop_sound(snd_part_move);
    play_sound(snd_part_move);
}

} // namespace

void homing_particle::launch() {
    depth = -15000;
    speed = random_real(0, 2);
    direction = random_int(0, 360);
    time_back = random_int(0, sets_off_after);
    timer[drift_timer] = 180;
}

bool homing_particle::drift() {
    const double left = timer[drift_timer];
    angle = direction;
    // The burst fills the first 15 frames, and from 159 down the particle slows and regains its
    // shape. Once the timer is idle neither branch runs, which leaves speed and scale to home_on.
    if (left > 165) {
        ease(speed, 6, 0.08);
        ease_scales(*this, 2.8, 0.8, 0.1);
    } else if (in_range(left, 0, 159)) {
        ease(speed, 0, 0.03);
        ease_scales(*this, 1, 1, 0.07);
    }
    if (speed < 1) move_by({random_real(-1, 1), random_real(-1, 1)});
    return left == timer_idle;
}

void homing_particle::home_on(point goal, bool arrived, int stay) {
    // A particle that starts at 45 sets off on its 16th call, when the count reaches 61.
    if (++time_back <= sets_off_after) return;
    ease(speed, 12, 0.15);
    direction = direction_to(goal);
    if (!arrived) {
        ease_scales(*this, 4.5, 0.7, 0.1);
        return;
    }
    ease_scales(*this, 1, 1, 0.1);
    // With a stay of 5 the particle ends on its sixth frame of arrival.
    if (++time_dest > stay) destroy();
}

void player_dead_particles::on_create() {
    sprite = spr_player_dead_particles;
    launch();
    play_snd = !one_in(4);
    // Starts at 61 because the test follows home_on, which may already have raised the count from
    // 60 to 61.
    time_back_sound = random_int(61, 90);
}

void player_dead_particles::on_frame() {
    if (!drift()) return;
    const auto* portal = first<death_portal>();
    const bool arrived = overlapping<death_portal>() || overlapping<player>();
    home_on(portal ? portal->position() : start, arrived, 5);
    if (play_snd && time_back == time_back_sound) whoosh();
}

void player_meta_upgrade_part::on_create() {
    sprite = spr_meta_upg_part;
    launch();
    play_sound_frame = random_int(0, 10);
}

void player_meta_upgrade_part::on_frame() {
    if (!drift()) return;
    // Tested before home_on raises the count, so a spark that starts at 60 can still match an
    // offset of 0.
    if (time_back == sets_off_after + play_sound_frame) whoosh();
    const instance* goal = find_destination();
    home_on(goal ? goal->position() : start, goal && overlaps(*goal), 1);
}

const instance* player_meta_upgrade_part::find_destination() {
    if (destination_object == particle_destination::meta_upgrade)
        if (const auto* shard = first<meta_upgrade>()) return shard;
    // Once the shard is gone the spark turns to the hero for good.
    destination_object = particle_destination::player;
    return first<player>();
}

void send_bonus_particles(int count, double x, double y, particle_destination destination) {
    for (int i = 0; i < count; ++i) {
        auto& spark =
            create<player_meta_upgrade_part>({x + random_int(-20, 20), y + random_int(-150, 150)});
        // Set after create, since on_create has already chosen the other sprite.
        spark.destination_object = destination;
        if (destination == particle_destination::player) spark.sprite = spr_meta_upg_part_2;
        spark.xscale = 2;
        spark.yscale = 4;
    }
}

} // namespace vantle
