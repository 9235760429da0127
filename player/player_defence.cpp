/*
 * Runs the hero's parries, dash guard and heals, with the flashes, sounds and popups that report
 * them. Both parry clocks are idle at 0: on_frame_end starts parry_2_time when a fitting shot
 * touches the hero, while deflection_time is moved on here only once it has left 0.
 * run_parry_clocks advances both and returns them to 0, which makes the next parry possible.
 * Several effects fire on one exact value of a counter, so skipping or repeating a count would
 * lose or double them.
 */
#include "player/player.h"

#include "assets.h"
#include "core/achievements.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/shield.h"
#include "player/defences.h"
#include "screens/hud_hp.h"
#include "screens/screenshake.h"
#include "upgrades/health.h"
#include "upgrades/moon_stone_part.h"

namespace vantle {
namespace {

constexpr colour heal_green = rgb(20, 160, 46);
constexpr int heal_popup_depth = -5000;

constexpr double parry_clock_step = 3.5;
constexpr double parry_clock_end = 40;
constexpr int parry_zone_cooldown = 60;
constexpr int dash_guard_frames = 120;

bool can_be_parried(const bullet& shot) {
    return !shot.deflected && shot.type != bullet_type::melee && shot.type != bullet_type::ghost;
}

} // namespace

void player::on_frame_end() {
    const auto& controller = game();
    if (!controller.parry_2 || exists<parry_2>() ||
        controller.slow_cooldown < controller.bullet_deflect_cost)
        return;
    const auto* shot = overlapping<bullet>();
    // Only the step from 0 to 1 makes a zone. Further contacts before the clock is back at 0 push
    // the count on and make none.
    if (shot && can_be_parried(*shot) && ++parry_2_time == 1) create<parry_2>(position());
}

void player::run_parry_clocks() {
    if (parry_2_time > 0 && ++parry_2_time > parry_zone_cooldown) parry_2_time = 0;

    // While the clock is idle the mark follows the hero. Once it runs the mark stays put, and
    // draw_parry draws its ring there even if the hero has moved on.
    if (deflection_time == 0) {
        def_x = x;
        def_y = y;
        return;
    }
    // From 1 the clock reads 4.5, 8, 11.5 and so on; the twelfth step gives 43, past the end of
    // 40, and puts it back to 0.
    deflection_time += parry_clock_step;
    // The frame after a parry the clock reads 4.5, and a half rounds to the even side.
    if (rounded(deflection_time) == 4) show_parry();
    if (deflection_time > parry_clock_end) deflection_time = 0;
}

void player::show_parry() {
    shake_screen();
    play_sound(snd_shield_hit, random_real(0.6, 0.8));
    create<health_part>({x, y + 8}, depth - 1).part = health_part_kind::block;
    flash(white);
    grant(achievement::parry);
}

void player::raise_dash_guard() {
    // The timer is refilled on every frame of contact, but the sound plays once until the hero has
    // rested for more than 10 frames.
    if (idle_time > 10) guard_sounded = false;
    if (idle_time >= 2 || !overlapping<side_shield_blocker>()) return;
    timer[dash_guard] = dash_guard_frames;
    if (!guard_sounded) play_sound(snd_shield_hit);
    guard_sounded = true;
}

void player::show_heal() {
    count_down(health_part_time);
    // One value of the falling count is matched, so a heal flashes once and not on every frame
    // that the count runs.
    if (health_part_time != 59) return;
    flash(heal_green);
    create<health_part>(position(), heal_popup_depth);
}

void player::heal_after_combo() const {
    auto& controller = game();
    if (timer[combo_heal_timer] != 1 || !controller.combo_heal || controller.combo_register < 5)
        return;
    // A combo of 5 or 6 gives 1 point, one of 7 or more gives 2.
    controller.player_hp += controller.combo_register >= 7 ? 2 : 1;
    hud_show_combo_heal();
}

void player::flash_on_motes() {
    const auto* mote = overlapping<moon_stone_part>();
    // A running flash is left to finish; without the last test each frame of contact would start
    // it afresh.
    if (mote && mote->timer[moon_stone_part::drift_timer] < mote->fly_time_al - 2 && flash_time < 2)
        flash(white);
}

} // namespace vantle
