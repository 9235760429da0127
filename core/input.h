#pragma once

#include <optional>

namespace vantle {

/// Inherited by every object that takes input, which calls `get_input()` once a frame.
struct input_flags {
    bool kmenu = false;
    bool kconfirm = false;
    bool k_aim_assist = false;

    // At most one direction is pressed in a frame.
    bool kleft = false;
    bool kright = false;
    bool kup = false;
    bool kdown = false;

    // The aim stick, down positive. 1 is full deflection; a long drag can exceed it.
    double haxis = 0;
    double vaxis = 0;

    void get_input();
};

/// Where the pad's left stick points, in degrees; none while it is centred or touch 0 aims.
std::optional<double> pad_aim_direction();

/// The device last used was the mouse or the keyboard.
bool playing_by_mouse_and_keys();

} // namespace vantle
