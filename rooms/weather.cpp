/*
 * Background scenery that picks its look at random on creation and destroys itself when spent. A
 * cloud fades in and drifts toward the far side, a raindrop keeps the speed and direction it got
 * at creation, and a speck fades while its motion follows the current world and the hero's turn
 * pulse.
 */
#include "rooms/weather.h"

#include "assets.h"
#include "core/game_system.h"

namespace vantle {
namespace {

constexpr double cloud_alpha = 0.6;
constexpr double clouds_left_end = -400;
constexpr double clouds_right_end = 800;

constexpr int nearest_drop_size = 5;
constexpr int nearest_drop_depth = -12200;
constexpr double rain_floor = 290;

/// Specks hurry while the hero's turn pulse reads more than this.
constexpr int hurrying_pulse = 3;
constexpr double idle_fall = 0.04;

/// 1 where specks fall, -1 where they rise, 0 where they only drift; none where they hang still.
std::optional<int> speck_gravity() {
    // The title room is tested along with the first world, so specks fall there whatever world is
    // set.
    const int world = game().world;
    if (world == 1 || current_room() == room_title) return 1;
    if (world == 2 || world == 3) return 0;
    if (world == 4) return -1;
    return std::nullopt;
}

} // namespace

void clouds::on_create() {
    sprite = spr_clouds;
    image = random_int(0, 10);
    image_speed = 0;
    xscale = pick({-1, 1});
    yscale = pick({-1, 1});
    alpha = 0;
    hsp = random_real(0.01, 0.1);
}

void clouds::on_frame() {
    ease(alpha, cloud_alpha, 0.02);
    // Judged from where the cloud began, not from where it is, or it would turn back on crossing
    // the middle.
    const bool drifts_left = start.x > room_width / 2.0;
    x += drifts_left ? -hsp : hsp;
    if (drifts_left ? x < clouds_left_end : x > clouds_right_end) destroy();
}

void raindrop::on_create() {
    sprite = spr_raindrop;
    angle = 135;
    alpha = 0.7;
    direction = 225 + random_int(-5, 5);
    set_scale(pick({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5}));
    // The scale has to be set by now, since the speed is a multiple of it.
    speed = random_int(3, 7) * xscale;
}

void raindrop::on_frame() {
    if (xscale == nearest_drop_size) depth = nearest_drop_depth;
    if (y > rain_floor) destroy();
}

void scenary_part::on_create() {
    sprite = spr_scenary_part;
    image = random_int(0, 5);
    image_speed = 0;
    alpha = random_real(0.6, 0.8);
    hsp = random_real(-0.6, 0.6);
    vsp = pick({0.5, 0.8, 1.3, 1.0, 2.0});
}

void scenary_part::on_frame() {
    // A gravity of 0 still lets hsp act, while an empty result skips the move altogether.
    if (const auto gravity = speck_gravity()) {
        const bool hurries = game().scenary_part_move > hurrying_pulse;
        move_by(hurries ? point{hsp, vsp * *gravity} : point{hsp / 10, idle_fall * *gravity});
        if (hurries) alpha -= 0.01;
    }
    // From an opening 0.6 to 0.8 this gives about 120 to 160 frames, or 40 to 53 for a speck that
    // hurries throughout.
    alpha -= 0.005;
    if (at_most(alpha, 0)) destroy();
}

void scenary_part::on_outside_room() {
    destroy();
}

} // namespace vantle
