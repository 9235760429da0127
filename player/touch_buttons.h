#pragma once

#include "platform/platform.h"

namespace vantle {

/// An on-screen button. It turns a touch into a countdown that the controller holds for others to
/// read; each reader acts on one exact value. The buttons place themselves.
struct touch_button : object<touch_button> {
    /// Raised by one a frame, it makes a ring swell round the button as a hint.
    int door_timer = 0;
    double pulse = 0;

protected:
    void set_up(int picture, point at);
    /// Hides the button behind menus, and fades it under a finger or over the action.
    void update_look(bool touched);
    void press_in(bool down);
    void draw_with_hint(double largest_pulse);
    /// The key or pad button that does the same, for those who do not play by touch.
    void draw_prompt(sprite_id prompt) const;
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
