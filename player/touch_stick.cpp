/*
 * Follows two touch points and turns the first into a stick with a base and a knob, the second
 * into button presses. A new left-hand touch brings the base to it, knob included; after that the
 * knob is pointed at the finger whenever the stick is drawn, and aim_direction reads the knob.
 * Drawing is therefore part of the controls and not only a picture. A pad sets the knob in
 * on_frame instead.
 */
#include "player/touch_stick.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/touch_polling.h"
#include "player/player.h"
#include "player/touch_buttons.h"
#include "player/tutorial_prompts.h"
#include "screens/pause_menu.h"
#include "screens/upgrade_icon.h"

namespace vantle {
namespace {

constexpr int touch_depth = -14999;
constexpr point resting_place{90, 180};
constexpr point castle_resting_place{60, 180};
constexpr double knob_distance = 30;
constexpr double dead_zone = 3;
constexpr double stick_alpha = 0.8;

} // namespace

void mobile_stick::on_create() {
    sprite = spr_mobile_stick;
    depth = touch_depth;
    visible = false;
    move_to(current_room() == room_HUB_HUB ? castle_resting_place : resting_place);
    knob = position();
    // Ready beforehand, so that the room's first touch moves the base like any other.
    if (!exists<swipe_0>()) create<swipe_0>(position());
}

void mobile_stick::on_frame() {
    visible = touch_controls_wanted();
    // Only the direction is used: however far the pad's stick is tilted, the knob goes to the full
    // distance of 30.
    if (const auto aim = pad_aim_direction()) knob = position() + along(*aim, knob_distance);
}

void mobile_stick::on_draw() {
    // Leaving here also skips turn_knob, so on these screens a finger does not change the aim.
    if (current_room() == room_title || current_room() == room_intro_intro ||
        exists<pause_menu>() || game().swipe_on_upg_icon)
        return;
    if (last_input_device() != input_device::pad) {
        draw_self();
        for (const double radius : {44.0, 44.5, 45.0})
            outline_circle(position(), radius, white, stick_alpha);
    }
    game().control_type = control_scheme::joystick;
    turn_knob();
    draw_tutorial_prompts();
}

void mobile_stick::move_base(point to) {
    // This needs the old position, so it must come before the move. With the base at 90, 180 and
    // the knob at 120, 180, a move to 100, 150 puts the knob at 130, 150.
    knob += to - position();
    move_to(to);
}

void mobile_stick::turn_knob() {
    const auto* finger = first<swipe_0>();
    // Within 3 of the base the direction would jump about, so the knob keeps its place, and
    // neither it nor the hero's pointer is drawn.
    if (!finger || distance_to(*finger) <= dead_zone) return;
    const double point_dir = direction_to(*finger);
    const point reach = along(point_dir, knob_distance);
    knob = position() + reach;
    draw_sprite(spr_analog_col, 0, knob, {.alpha = stick_alpha});
    if (const auto* hero = first<player>())
        draw_sprite(spr_player_point_mob, 0, hero->position() + reach,
                    {.angle = point_dir, .alpha = stick_alpha});
}

void swipe_parent::on_create() {
    mask = spr_swipe;
    depth = touch_depth;
    visible = false;
}

bool swipe_parent::point_at_upgrade_icon() const {
    if (!game().map_toggle && !exists<pause_menu>()) return false;
    const auto* icon = overlapping<upgrade_icon>();
    if (!icon) return false;
    for (auto& cursor : all<upgrade_ico_joystick>()) cursor.x = icon->x;
    return true;
}

void swipe_0::on_frame() {
    auto& controller = game();
    auto* stick = first<mobile_stick>();
    const bool moving = stick && !overlaps(*stick);
    controller.swipe_on_upg_icon = point_at_upgrade_icon();

    if (!touch_held(0)) park();
    if (controller.left_swipe_time == 1 && !exists<pause_menu>()) begin_touch(stick);
    count_down(title_touch_interval);

    moving_time = moving ? moving_time + 1 : 0;
    // A new touch can count as off the base for one frame, because moving is taken before
    // begin_touch brings the base over; hence 2 and not 1. Testing for equality gives one press
    // until the finger is back on the base. The count passes 0 only with a stick present, so the
    // dereference holds.
    if (moving_time == 2) press_dpad(*stick);
}

/// On screens with things to press, a lifted finger must not stay on one.
void swipe_0::park() {
    if (current_room() == room_title || exists<pause_menu>()) move_to(resting_place);
    if (current_room() == room_intro_intro) move_to({0, 0});
}

void swipe_0::begin_touch(mobile_stick* stick) {
    if (stick && (first_touch_is_mouse() || !exists<swipe_1>())) stick->move_base(position());
    title_touch_interval = 5;
}

/// Each drag is one press of the d-pad, which is how a finger travels on the big map.
void swipe_0::press_dpad(const mobile_stick& stick) const {
    constexpr std::array presses{&input_state::gamepad_dup, &input_state::gamepad_dleft,
                                 &input_state::gamepad_ddown, &input_state::gamepad_dright};
    // Up covers 25 to 115 degrees, then left, down and right follow in steps of 90. Direction 90
    // gives 65 / 90, entry 0, up; direction 0 wraps to 335 / 90, entry 3, right.
    const int quarter = floored(normal_angle(stick.direction_to(*this) - 25) / 90);
    game().*presses[quarter % 4] = true;
}

void swipe_1::on_frame() {
    angle = 45;
    if (overlapping<throw_button>() || overlapping<slow_button>()) {
        // An offer is taken on the throw count, which is how the slow button takes one.
        if (auto* thrower = first<throw_button>()) thrower->tap();
        destroy();
    }
    // Called for its effect on the cursor; only swipe_0 records the result that hides the stick.
    point_at_upgrade_icon();
}

} // namespace vantle
