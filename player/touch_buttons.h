#pragma once

#include "platform/platform.h"

namespace vantle {

/// Whether the touch controls have a hero to steer. One that has fallen for good is only put out of
/// the room, so they stay with it until the portal takes the player away.
bool touch_controls_wanted();

/// An on-screen button. It turns a touch into a countdown that the controller holds for others to
/// read; each reader acts on one exact value. The buttons place themselves.
///
/// Someone who plays by pad, mouse or keys sees a button only while it hints at something, with
/// the key or pad button that does the same on it; otherwise it would only hide the room.
struct touch_button : object<touch_button> {
    /// Raised by one a frame, it makes a ring swell round the button as a hint.
    int door_timer = 0;
    double pulse = 0;
    /// Drawn in the last frame. A button that is not there to see takes no mouse clicks.
    bool shown = false;

protected:
    /// `door_timer` as the frame began: one that has grown since is being raised for a hint.
    int door_timer_before = 0;

    void set_up(int picture, point at);
    /// Hides the button behind menus and the big map, and fades it under a finger or over the
    /// action. Hidden, it still counts touches.
    void update_look(bool touched);
    void press_in(bool down);
    bool ring_running(double largest_pulse) const;
    static bool played_by_finger();
    /// Whether the button is drawn: always for a finger, and for others while it hints.
    bool show(bool hinting);
    /// The button, and for those who do not play by touch the key or pad button that does the same.
    void draw_button(sprite_id prompt) const;
    void draw_with_hint(double largest_pulse, sprite_id prompt);
};

/// Publishes 9 in the frame of a touch and counts down from there.
struct jump_button : object<jump_button, touch_button> {
    static constexpr int touched_at = 9;
    static constexpr int fires_at = 7;

    int jump = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// Publishes 4 while touched, so the throw comes on the third frame after the finger leaves.
struct throw_button : object<throw_button, touch_button> {
    static constexpr int fires_at = 1;

    int throw_press = 0;
    int pressed = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

    /// Starts a short count, unless one is under way.
    void tap();
};

/// Publishes 8 while touched, so the bubble comes in the frame after the finger leaves.
struct slow_button : object<slow_button, touch_button> {
    static constexpr int fires_at = 7;

    int slow_press = 0;
    /// Not 0 while there is something to take or start, which the button then shows.
    int to_get_sprite = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// The press that casts a bubble or starts a combat wave, on whichever device.
bool slow_input_given();

} // namespace vantle
