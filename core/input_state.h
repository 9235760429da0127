#pragma once

#include <string>

namespace vantle {

/// Becomes `joystick` for good once a pad is used or the touch stick is shown.
enum class control_scheme { mouse, joystick };

inline constexpr int no_gamepad = -4;

/// The devices as the controller polled them this frame.
struct input_state {
    control_scheme control_type = control_scheme::mouse;

    int gamepad_id = 0;      ///< The pad slot in use, or `no_gamepad`.
    int gamepad_counter = 0; ///< The slot being scanned.
    std::string gamepad_description;
    int analog_timer = 0; ///< Frames the left stick has been off centre.

    // Went down this frame. F stands in for A, R for B, the right mouse button for X, G for RB.
    bool gamepad_a = false;
    bool gamepad_b = false;
    bool gamepad_x = false;
    bool gamepad_y = false;
    bool gamepad_lb = false;
    bool gamepad_rb = false;
    bool gamepad_start = false;
    bool gamepad_dup = false;
    bool gamepad_ddown = false;
    bool gamepad_dleft = false;
    bool gamepad_dright = false;

    bool gamepad_hold_x = false;     ///< A throw is being aimed.
    bool gamepad_released_x = false; ///< The throw.

    int left_swipe_time = 0;  ///< Frames touch 0 has been held.
    int right_swipe_time = 0; ///< Those of them spent on the buttons' side of the screen.

    bool had_focus = true; ///< The window had the focus in the previous frame.
};

} // namespace vantle
