/*
 * Moves and wears out the particles of both portals. Streaks share one launch and one wear routine
 * and differ in heading and fade, while the rays of a burst carry their own clock.
 */
#include "world/portal_particles.h"

#include "assets.h"
#include "world/world_enter.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

void launch_streak(instance& streak, double direction) {
    streak.sprite = spr_portal_part;
    streak.image = random_int(0, 33);
    streak.angle = streak.direction = direction;
    streak.xscale = random_real(1, 5);
    streak.speed = random_real(0.5, 3);
}

/// A streak thins all its life, but fades only outside its portal.
void wear_streak(instance& streak, bool in_portal, double fade) {
    // Stopping at zero keeps a scale from turning negative and mirroring the sprite. A streak that
    // starts at length 1 is used up after about 100 frames, but only its alpha ends its life.
    if (streak.xscale > 0 && streak.yscale > 0) {
        streak.xscale -= 0.01;
        streak.yscale -= 0.005;
    }
    if (!in_portal) streak.alpha -= fade;
    if (at_most(streak.alpha, 0)) streak.destroy();
}

} // namespace

void w_enter_part::on_create() {
    launch_streak(*this, random_int(0, 360));
}

void w_enter_part::on_frame() {
    wear_streak(*this, overlapping<world_enter>(), 0.05);
}

void w_exit_part::on_create() {
    const auto* portal = first<world_exit>();
    launch_streak(*this, portal ? direction_to(*portal) : 0);
}

void w_exit_part::on_frame() {
    wear_streak(*this, overlapping<world_exit>(), 0.1);
}

void world_exit_end_part::on_create() {
    sprite = spr_world_exit_end_part;
    speed = random_real(3, 6);
}

void world_exit_end_part::on_frame() {
    depth = -9999;
    // From full alpha a ray lasts 34 frames, since 33 steps of 0.03 leave 0.01.
    alpha -= 0.03;
    if (++time > 5) ease(speed, 0, 0.1);
    xscale += 0.02;
    if (yscale > 0) yscale -= 0.01;
    if (at_most(alpha, 0)) destroy();
}

void burst_portal(double x, double y, double first_angle) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A first angle of 45 gives rays at 45, 135, 225 and 315 degrees.
        const double heading = first_angle + 90 * quarter;
        auto& ray =
            create<world_exit_end_part>(point{x, y} + along(heading, random_int(0, 12)), -999);
        ray.angle = ray.direction = heading;
    }
}

} // namespace vantle
