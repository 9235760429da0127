#pragma once

#include "platform/maths.h"

#include <string_view>

namespace vantle {

// Input holds still for a whole frame. "Pressed" and "released" are true in exactly one frame,
// however short the press was.

/// Keys go by position and are named as on a US keyboard.
// clang-format off
enum class key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    space, enter, escape, tab, backspace, lshift, rshift, lcontrol, rcontrol, lalt,
    left, right, up, down,
    other, ///< Every key not named here.
};
// clang-format on
inline constexpr int key_count = static_cast<int>(key::other) + 1;

bool key_held(key which);
bool key_pressed(key which);
bool any_key_pressed();

enum class mouse_button { left, right };

bool mouse_held(mouse_button which);
bool mouse_pressed(mouse_button which);
bool mouse_released(mouse_button which);
point mouse_position(); ///< In screen coordinates.

/// Touch 0 is the first finger or the left mouse button. A tap is down for two frames at least.
inline constexpr int touch_count = 2;

bool touch_held(int touch);
point touch_position(int touch); ///< In screen coordinates; kept after the finger lifts.

/// Named by place, as on the most common pad: `a` is the lowest face button.
enum class pad_button { a, b, x, y, lb, rb, start, select, up, down, left, right };
inline constexpr int pad_button_count = static_cast<int>(pad_button::right) + 1;
inline constexpr int pad_slots = 11;

// A slot that is empty or out of range reads as not pressed and centred.
bool pad_connected(int slot);
std::string_view pad_description(int slot);
bool pad_held(int slot, pad_button which);
bool pad_pressed(int slot, pad_button which);
bool pad_released(int slot, pad_button which);
/// The left stick, -1 to 1, y down; (0, 0) inside the slot's round dead zone.
point pad_stick(int slot);
void set_pad_dead_zone(int slot, double radius);

enum class input_device { keyboard, mouse, touch, pad };

/// The device that the player last used.
input_device last_input_device();

} // namespace vantle
