/*
 * Moves the spinning body that stands in for the hero at a door. A timer splits the swing in two,
 * first away from the door and then through it, while the body also eases into line with the door.
 * The hero is hidden on every frame and shown again when the body is destroyed, so destroying it
 * is what ends the scene.
 */
#include "player/player_exit_anim.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "screens/screenshake.h"
#include "world/exit_sides.h"

namespace vantle {
namespace {

constexpr int swing_timer = 0;
constexpr int behind_blocks = 150;

void hide_hero() {
    if (auto* hero = first<player>()) hero->visible = false;
}

} // namespace

void player_exit_anim::on_create() {
    sprite = spr_player_spin_no_sword;
    depth = behind_blocks;
    timer[swing_timer] = 60;
    hide_hero();
    play_sound(snd_spin_out);
}

void player_exit_anim::on_destroy() {
    auto* hero = first<player>();
    if (!hero) return;
    hero->visible = true;
    if (game().is_big_boss_room) {
        play_sound(snd_stomp_reverb);
        return;
    }
    play_sound(snd_land);
    if (!exists<screenshake>()) shake_screen();
}

void player_exit_anim::on_frame_begin() {
    // Done again on each frame, so the hero stays hidden even if something else has shown it
    // since.
    hide_hero();
}

void player_exit_anim::on_frame() {
    line_up_with_door();
    depth = game().hub_hub_exit_time > 0 ? -14999 : behind_blocks;
    angle += 45;
    swing();
    // Passing the hero counts from frame 51 on, which leaves time for the outward swing.
    if (++time > 50 && has_passed_hero()) destroy();
}

void player_exit_anim::line_up_with_door() {
    const auto* door = nearest<exit_sides>(position());
    if (!door) return;
    // With dir equal to the door's side, this eases the coordinate that swing leaves alone, so the
    // two do not pull against each other.
    if (step_x(door->side) == 0)
        ease(x, door->x + 10, 0.1);
    else
        ease(y, door->y - 10 * step_x(door->side), 0.1);
}

void player_exit_anim::swing() {
    const bool outward = timer[swing_timer] > 22;
    // The goal is measured from the starting place, not the current one, so it stands still while
    // the body eases toward it.
    const point goal = start + offset_toward(dir, outward ? -40 : 30);
    const double fraction = outward ? 0.2 : 0.25;
    if (step_x(dir) == 0)
        ease(y, goal.y, fraction);
    else
        ease(x, goal.x, fraction);
}

bool player_exit_anim::has_passed_hero() const {
    const auto* hero = first<player>();
    // The gap is measured along dir alone. With dir to the right, a body at x 110 and a hero at x
    // 100 give 10, which is past, whatever their heights. Without a hero the answer is false.
    return hero && (x - hero->x) * step_x(dir) + (y - hero->y) * step_y(dir) > 0;
}

} // namespace vantle
