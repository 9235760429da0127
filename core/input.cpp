/*
 * Turns pad, keys, mouse and touch into two sets of flags: the controller's shared `gamepad_`
 * state and the `input_flags` of each object that calls `get_input`. The latter takes Start and A
 * from the shared state, so `poll_buttons` has to run first for them to be current. Directions
 * also depend on `analog_timer`, which `time_stick_push` counts.
 */
#include "core/input.h"

#include "core/game_system.h"
#include "core/input_polling.h"
#include "player/touch_stick.h"

namespace vantle {
namespace {

constexpr double stick_dead_zone = 0.45;
constexpr double full_drag = 100;    ///< Pixels of drag that make a full deflection.
constexpr int stick_press_frame = 2; ///< The frame of a stick push that counts as a press.

// With these and a mouse, the game needs no pad.
constexpr key key_for_a = key::f;
constexpr key key_for_b = key::r;
constexpr key key_for_rb = key::g;
constexpr mouse_button mouse_button_for_x = mouse_button::right;

bool pressed(pad_button which) {
    return pad_pressed(game().gamepad_id, which);
}

bool rb_pressed() {
    return pressed(pad_button::rb) || key_pressed(key_for_rb);
}

point left_stick() {
    return pad_stick(game().gamepad_id);
}

bool stick_off_centre() {
    // An exact test against zero, which relies on the dead zone set in `scan_pads` to flatten the
    // drift of a resting stick.
    return left_stick() != point{};
}

/// `push` is how far the stick leans in the direction.
bool direction_pressed(key arrow, key letter, pad_button dpad, double push) {
    // A held stick counts once, when the timer reads 2. It has to return to centre before it can
    // press again, so rolling from left to up gives no second press.
    return key_pressed(arrow) || key_pressed(letter) || pressed(dpad) ||
           (push > 0 && game().analog_timer == stick_press_frame);
}

point aim_deflection() {
    const auto* base = first<mobile_stick>();
    const auto* finger = first<swipe_0>();
    // Without a held touch and both its objects, the pad's stick aims. A drag of 50 pixels to the
    // right gives x = 0.5, and one of 150 gives 1.5.
    if (!touch_held(0) || !base || !finger) return left_stick();
    const point drag = finger->position() - base->position();
    return {drag.x / full_drag, drag.y / full_drag};
}

} // namespace

void input_flags::get_input() {
    const auto& g = game();
    kmenu = key_pressed(key::escape) || g.gamepad_start;
    kconfirm = key_pressed(key::space) || key_pressed(key::enter) || g.gamepad_a;
    k_aim_assist = rb_pressed();

    // A direction is read only while the other three are off, so a diagonal gives one press.
    const point stick = left_stick();
    // The guards first see the flags of the previous call. One still on blocks the others only
    // until its own line reads it again, so none sticks. If all were off, the first match in the
    // order left, right, up, down wins.
    if (!kright && !kup && !kdown)
        kleft = direction_pressed(key::left, key::a, pad_button::left, -stick.x);
    if (!kleft && !kup && !kdown)
        kright = direction_pressed(key::right, key::d, pad_button::right, stick.x);
    if (!kleft && !kright && !kdown)
        kup = direction_pressed(key::up, key::w, pad_button::up, -stick.y);
    if (!kleft && !kright && !kup)
        kdown = direction_pressed(key::down, key::s, pad_button::down, stick.y);

    const point aim = aim_deflection();
    haxis = aim.x;
    vaxis = aim.y;
}

std::optional<double> pad_aim_direction() {
    if (touch_held(0) || !stick_off_centre()) return std::nullopt;
    return direction_between({}, left_stick());
}

bool playing_by_mouse_and_keys() {
    const input_device device = last_input_device();
    return device == input_device::mouse || device == input_device::keyboard;
}

void switch_control_scheme() {
    // Only the pad itself is asked, so the keys that stand in for its buttons do not change the
    // scheme.
    if (pressed(pad_button::a) || pressed(pad_button::b) || pressed(pad_button::x) ||
        stick_off_centre())
        game().control_type = control_scheme::joystick;
}

void scan_pads() {
    auto& g = game();
    // The counter moves on only while it differs from the slot in use. With `no_gamepad` it never
    // matches, so the search goes round all slots until `adopt_scanned_pad` makes the two equal.
    if (g.gamepad_id != g.gamepad_counter) g.gamepad_counter = (g.gamepad_counter + 1) % pad_slots;
    if (pad_connected(g.gamepad_id)) {
        g.gamepad_description = pad_description(g.gamepad_id);
        set_pad_dead_zone(g.gamepad_id, stick_dead_zone);
    } else {
        g.gamepad_id = no_gamepad;
    }
}

void adopt_scanned_pad() {
    auto& g = game();
    g.gamepad_id = pad_connected(g.gamepad_counter) ? g.gamepad_counter : no_gamepad;
}

void poll_buttons() {
    auto& g = game();
    g.gamepad_a = pressed(pad_button::a) || key_pressed(key_for_a);
    g.gamepad_b = pressed(pad_button::b) || key_pressed(key_for_b);
    g.gamepad_x = pressed(pad_button::x) || mouse_pressed(mouse_button_for_x);
    g.gamepad_y = pressed(pad_button::y);
    g.gamepad_lb = pressed(pad_button::lb);
    g.gamepad_rb = rb_pressed();
    g.gamepad_start = pressed(pad_button::start);
    g.gamepad_dup = pressed(pad_button::up);
    g.gamepad_ddown = pressed(pad_button::down);
    g.gamepad_dleft = pressed(pad_button::left);
    g.gamepad_dright = pressed(pad_button::right);
    g.gamepad_hold_x = pad_held(g.gamepad_id, pad_button::x) || mouse_held(mouse_button_for_x);
    g.gamepad_released_x =
        pad_released(g.gamepad_id, pad_button::x) || mouse_released(mouse_button_for_x);
}

void apply_window_settings() {
    auto& g = game();
    if (key_pressed(key::f11)) g.fullscreen = !g.fullscreen;
    set_fullscreen(g.fullscreen);
    // The game draws no pointer of its own.
    show_system_pointer(playing_by_mouse_and_keys());
}

void time_stick_push() {
    auto& g = game();
    g.analog_timer = stick_off_centre() ? g.analog_timer + 1 : 0;
}

} // namespace vantle
