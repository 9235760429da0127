/*
 * Picks the button pictures for hints from five constant sets. Each set is filled by position, so
 * its entries must keep the order of the fields in `button_prompts`. The device is worked out
 * again on each call, so a caller that keeps the reference keeps the old device's pictures.
 */
#include "core/button_prompts.h"

#include "assets.h"
#include "core/game_system.h"

namespace vantle {
namespace {

// clang-format off
constexpr button_prompts xbox{
    spr_xbox_a, spr_xbox_b, spr_xbox_x, spr_xbox_y,
    spr_xbox_lb, spr_xbox_rb, spr_xbox_start, spr_xbox_select,
    spr_xbox_dpad, spr_xbox_lstick};

constexpr button_prompts playstation{
    spr_playstation_x, spr_playstation_circle, spr_playstation_square, spr_playstation_triangle,
    spr_playstation_l1, spr_playstation_r1, spr_playstation_start, spr_xbox_select,
    spr_playstation_dpad, spr_playstation_lstick};

// The fields go by place, so `button_a`, the lower button, holds this pad's B.
constexpr button_prompts nintendo{
    spr_switch_b, spr_switch_a, spr_switch_y, spr_switch_x,
    spr_switch_l1, spr_switch_r1, spr_switch_start, spr_switch_select,
    spr_switch_dpad, spr_switch_lstick};

/// Before any stick has been used or shown.
constexpr button_prompts pointer{
    spr_mouse_left, spr_upgrade_choose, spr_mouse_right, spr_shift,
    spr_bt_Q, spr_bt_E, spr_xbox_start, spr_xbox_select,
    spr_xbox_dpad, spr_mouse_move};

/// The keys that stand in for the pad's buttons while the mouse works the stick.
constexpr button_prompts keyboard{
    spr_bt_F, spr_bt_R, spr_mouse_right, spr_shift,
    spr_bt_Q, spr_bt_G, spr_xbox_start, spr_xbox_select,
    spr_xbox_dpad, spr_mouse_move};
// clang-format on

} // namespace

const button_prompts& joystick_icons() {
    const auto& g = game();
    if (g.control_type == control_scheme::mouse) return pointer;
    // Tested before the pad names, so the description of a connected pad does not win over the
    // mouse.
    if (playing_by_mouse_and_keys()) return keyboard;
    if (g.gamepad_description == "Sony DualShock 4") return playstation;
    if (g.gamepad_description == "Nintendo Switch") return nintendo;
    // An unknown or empty description falls back to this set.
    return xbox;
}

} // namespace vantle
