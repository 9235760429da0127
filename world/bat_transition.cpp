/*
 * Fills the screen with bats that hide a change of room. Each bat chooses its flight and look
 * once, when made, then keeps a straight course until one of the rules for leaving the screen
 * removes it. The side the hero left by, last_exit_pred, steers both the choice of flight and the
 * test for having crossed.
 */
#include "world/bat_transition.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"

namespace vantle {
namespace {

struct bat_look {
    sprite_id sprite;
    double spd_add;
};
constexpr bat_look far_bat{spr_bat_transition_3, 0.9};
constexpr bat_look middle_bat{spr_bat_transition_2, 1};
constexpr bat_look near_bat{spr_bat_transition, 1.1};
constexpr bat_look small_bat{spr_bat_transition_half, 1};

constexpr per_side<double> flight_angles{{-45, -45, 0, -90}};
constexpr double scattering_angle = -45;
/// The stragglers of the title's swarm start below this.
constexpr double rear_of_swarm = 700;
constexpr int longest_absence = 120;

} // namespace

void bat_transition::on_create() {
    // The bats of an exit are released at its frame 3 and the room changes at frame 40, so they
    // must outlive the old room.
    persistent = true;
    depth = -11995;
    set_scale(3);
    choose_flight();
    // Needs the speeds that choose_flight has just set: 10 across and 2 down give 1.2, or 2.4 with
    // a hero present.
    image_speed = (std::abs(hsp) + std::abs(vsp)) / 10 * (exists<player>() ? 2 : 1);

    const bat_look look =
        !game().last_exit_pred && y > rear_of_swarm
            ? far_bat
            : pick({far_bat, middle_bat, far_bat, middle_bat, near_bat, small_bat});
    sprite = look.sprite;
    spd_add = look.spd_add;
}

void bat_transition::choose_flight() {
    if (game().world < 1) {
        hsp = random_real(-11, -4);
        vsp = random_real(-13, -4);
    } else if (const auto toward = game().last_exit_pred) {
        const double forward = random_real(4, 13);
        const double drift = random_real(-2, 2);
        hsp = step_x(*toward) != 0 ? forward * step_x(*toward) : drift;
        vsp = step_y(*toward) != 0 ? forward * step_y(*toward) : drift;
        angle = flight_angles[*toward];
    } else {
        hsp = pick({-5, -6, -7, 5, 6, 7, 8});
        vsp = pick({-5, -6, -7, -8, 5, 6, 7, 8});
        angle = scattering_angle;
    }
}

void bat_transition::on_frame() {
    const room_id room = current_room();
    if (room == room_title && y < -300) destroy();
    if (room == room_ending) angle = scattering_angle;
    // While a map is being laid out the swarm hangs still and hides the hub.
    if (game().world_generated || room == room_title || room == room_intro_intro ||
        room == room_HUB_HUB || room == room_ending)
        move_by(point{hsp, vsp} * spd_add);
    if (room != room_title && has_crossed_room()) destroy();

    if (in_range(x, 0, room_width) && in_range(y, 0, room_height)) return;
    // out_time is never reset and includes the approach: 400 pixels at 4 * 0.9 a frame take about
    // 111 frames.
    if (++out_time > longest_absence && exists<player>()) destroy();
}

bool bat_transition::has_crossed_room() const {
    const auto toward = game().last_exit_pred;
    return toward && per_side<bool>{{y < -300, (y > 300), x < -90, (x > 520)}}[*toward];
}

void bat_transition::on_outside_room() {
    const room_id room = current_room();
    // An exit's bats start beyond the edge opposite to their flight, so outside the hub being off
    // the screen must not remove them; has_crossed_room does that later.
    if (room == room_HUB_HUB || (!game().last_exit_pred && room != room_title)) destroy();
}

void release_bats(int bats, swarm_area area) {
    for (int n = 0; n < bats; ++n)
        create<bat_transition>(
            {random_int(area.left, area.right), random_int(area.top, area.bottom)});
}

} // namespace vantle
