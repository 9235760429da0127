/*
 * Steers the aim target and draws its reticle. Each frame with a hero reads the input, may flip
 * the aim assist, may snap the target to an enemy, and then notes the landing spot nearest to the
 * result. Drawing only eases the marker after the target.
 */
#include "player/control_target.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy_parent.h"
#include "player/hook_next.h"
#include "player/player.h"
#include "screens/pause_menu.h"

namespace vantle {
namespace {

constexpr double lock_range = 120;
constexpr double lock_degrees = 15;

void switch_aim_assist() {
    auto& controller = game();
    // Behind a menu the same button steps through the collected upgrades.
    if (!controller.map_toggle && !exists<pause_menu>()) play_sound(snd_auto_aim_toggle);
    // Flips behind a menu as well; only the sound is held back there.
    controller.aim_assist_toggle = !controller.aim_assist_toggle;
}

} // namespace

bool steadying_throw() {
    return game().gamepad_hold_x || game().gamepad_released_x;
}

void control_target::on_create() {
    mask = spr_control_target;
    depth = -9999;
    marker = position();
}

void control_target::on_frame() {
    const auto* hero = first<player>();
    if (!hero) return;
    get_input();
    if (k_aim_assist) switch_aim_assist();
    if (game().aim_assist_toggle && hero->knifes > 0) lock_on_enemy(*hero);
    // Searched after the lock, which may have moved the target. With no spot found, the last one
    // is kept.
    if (auto* spot = nearest_landing_spot(position())) nearest_hk_point = spot;
}

void control_target::lock_on_enemy(const player& hero) {
    const auto* foe = nearest<enemy_parent>(position());
    if (!foe) return;
    // Measures the aim by its distance from 180 degrees: 170 and 190 both give 10. A foe whose own
    // value is 20 is then within the 15 allowed, one at 30 is not.
    const double player_dirtome = std::abs(hero.direction_to(*this) - 180);
    const bool locked = steadying_throw() && foe->distance_to_player < lock_range &&
                        foe->can_be_knifed &&
                        std::abs(foe->player_dirtome - player_dirtome) <= lock_degrees;
    game().joystick_point_target = locked;
    if (locked) move_to(foe->position() + point{foe->xx, foe->yy});
}

void control_target::on_draw() {
    const auto* hero = first<player>();
    if (!hero || game().map_toggle || overlaps(*hero)) return;
    if (!hero->aiming() || hero->idle_time <= player::new_turn_rest || hero->knifes == 0) return;
    ease(marker, position(), 0.2);
    draw_sprite(spr_player_knife_target_3, 0, marker, {.angle = hero->direction_to(marker)});
}

} // namespace vantle
