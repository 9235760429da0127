#pragma once

namespace vantle {

// The controller's steps that read the pad and the keys, in the order a frame runs them.

/// The first use of a pad makes the control scheme `joystick`.
void switch_control_scheme();
/// Looks at one pad slot a frame until it finds a pad, and drops a pad that has gone.
void scan_pads();
/// Refreshes the `gamepad_` flags from the pad and from the keys that stand in for it.
void poll_buttons();
/// F11, the window's mode and the system pointer.
void apply_window_settings();
/// Counts `analog_timer`.
void time_stick_push();
/// Frame end: the slot just scanned becomes the pad in use, if it holds one.
void adopt_scanned_pad();

} // namespace vantle
