/*
 * Turns touch points into short countdowns that each button copies to the game state, and draws
 * the buttons with their hints. In on_frame a button refreshes its look, starts or renews its
 * count on a touch, lowers it by one and publishes the result. In on_draw it decides whether it is
 * shown at all. The two halves are tied by update_look, which must run first: it clears shown and
 * notes the hint count that draw_with_hint compares against.
 */
#include "player/touch_buttons.h"

#include "assets.h"
#include "core/button_prompts.h"
#include "core/game_system.h"
#include "core/touch_polling.h"
#include "enemies/bullet.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "player/touch_stick.h"
#include "screens/pause_menu.h"

namespace vantle {
namespace {

enum button_picture { jump_picture, throw_picture, slow_picture, interact_picture };

constexpr int hint_period = 18;
constexpr int hints_from = 250;

} // namespace

bool touch_controls_wanted() {
    return exists<player>();
}

void touch_button::set_up(int picture, point at) {
    sprite = spr_touch_buttons;
    image = picture;
    image_speed = 0;
    depth = -14999;
    visible = false;
    move_to(at);
}

void touch_button::update_look(bool touched) {
    visible = touch_controls_wanted() && !game().map_toggle && !exists<pause_menu>();
    shown = false;
    // A raise is noticed only if it comes after this line and before the draw; one made earlier is
    // already in the saved value.
    door_timer_before = door_timer;
    const bool on_stuff =
        overlapping<enemy_parent>() || overlapping<bullet>() || overlapping<player>();
    alpha = touched ? 0.5 : on_stuff ? 0.4 : 0.8;
}

void touch_button::press_in(bool down) {
    // Pressing in is quicker than letting go: from full size the first frame reaches 0.92, and the
    // way back covers a fifth of the gap each frame.
    set_scale(down ? eased(xscale, 0.8, 0.4) : eased(xscale, 1, 0.2));
}

bool touch_button::ring_running(double largest_pulse) const {
    return door_timer > 0 && game().room_time > hints_from && pulse < largest_pulse;
}

/// A throw held on the pad or the mouse puts the hands there, whatever touched the screen last;
/// and the aim assist's label then stands where the buttons would.
bool touch_button::played_by_finger() {
    return last_input_device() == input_device::touch && !game().gamepad_hold_x;
}

bool touch_button::show(bool hinting) {
    shown = hinting || played_by_finger();
    return shown;
}

void touch_button::draw_button(sprite_id prompt) const {
    draw_self();
    // Offset and opacity follow the scale, so the prompt moves with a pressed button: at 0.8 it
    // sits 11.2 up and to the left.
    if (!played_by_finger())
        draw_sprite(prompt, 0, position() + point{-14, -14} * xscale,
                    {.alpha = std::min(xscale, 1.0)});
}

void touch_button::draw_with_hint(double largest_pulse, sprite_id prompt) {
    // Whoever asks for the ring raises the count every frame. Judged before the ring starts
    // again, so that the hint shows without a break.
    const bool hinting = door_timer > door_timer_before && game().room_time > hints_from;
    // While the count is raised each frame, pulse climbs to 11.9 at count 17, a ring of radius 27,
    // and both restart at 18. Pulse also grows when nobody asks, so after a long idle spell the
    // ring waits for that restart. This runs before the return below, so a hidden button keeps its
    // rhythm.
    if (door_timer < hint_period) {
        pulse += 0.7;
    } else {
        door_timer = 0;
        pulse = 0;
    }
    if (!show(hinting)) return;
    if (ring_running(largest_pulse)) outline_circle(position(), 2.3 * pulse, white, 1);
    draw_button(prompt);
}

void jump_button::on_create() {
    set_up(jump_picture, {360, 232});
}

void jump_button::on_frame() {
    // With enemies about, a count raised by one a frame cannot reach the 18 that restarts the
    // ring.
    if (exists<enemy_parent>()) door_timer = 0;
    press_in(jump > 0);
    // A mouse that is dragged across the button is aiming, not pressing.
    const bool under_left_finger =
        touch_held(0) && !first_touch_is_mouse() && overlapping<swipe_0>();
    update_look(under_left_finger);

    if (auto* finger = overlapping<swipe_1>(); finger && jump == 0) {
        jump = 10;
        // The point stays where a finger left it, and would otherwise go on pressing.
        finger->y = 2;
    }
    // Restarting only from 0 makes a finger that stays down press again every 10 frames.
    if (under_left_finger && jump == 0) jump = 10;
    count_down(jump);
    game().jump_press = jump;
}

void jump_button::on_draw() {
    draw_with_hint(17, joystick_icons().button_a);
}

void throw_button::on_create() {
    set_up(throw_picture, {430, 232});
}

void throw_button::on_frame() {
    count_down(pressed);
    press_in(pressed > 0);
    const bool touched = overlapping<swipe_1>() != nullptr;
    update_look(touched);
    // The order matters: visible is true only if a hero exists, which is what allows the
    // dereference at the end.
    visible = visible && game().throw_enabled && first<player>()->knifes > 0;

    if (touched) throw_press = 5;
    count_down(throw_press);
    game().throw_press = throw_press;
}

void throw_button::on_draw() {
    draw_with_hint(far_away, joystick_icons().button_x);
}

void throw_button::tap() {
    if (throw_press != 0) return;
    throw_press = 3;
    // This count only drives the pressed-in look. The throw count is the one published: without a
    // touch it goes out as 2 and then as 1, which fires.
    pressed = 10;
}

void slow_button::on_create() {
    set_up(slow_picture, {430, 186});
}

void slow_button::on_draw() {
    if (show(to_get_sprite != 0)) draw_button(joystick_icons().button_b);
}

void slow_button::on_frame() {
    auto& controller = game();
    const bool has_use =
        controller.slow_cooldown >= hero_state::charge_per_bubble || to_get_sprite != 0;
    set_scale(has_use ? eased(xscale, 1, 0.4) : eased(xscale, 0, 0.2));
    image = to_get_sprite != 0 ? interact_picture : slow_picture;
    // A running throw count keeps the finger from renewing slow_press, which then runs down
    // through its firing value.
    const bool touched = overlapping<swipe_1>() && controller.throw_press == 0;
    update_look(touched);

    if (touched) slow_press = 9;
    count_down(slow_press);
    controller.slow_press = slow_press;
}

bool slow_input_given() {
    return key_pressed(key::space) || game().gamepad_b ||
           game().slow_press == slow_button::fires_at;
}

} // namespace vantle
