/*
 * Queues what the devices report and hands it to the game one change a frame. The `feed` functions
 * add to the queues of buttons and fingers, `latch_input` moves each on by at most one change, and
 * the button and touch queries read the latched state. Thus a press and release between two frames
 * still show one after the other. Mouse position, sticks and focus are stored at once, so feeding
 * them in the middle of a frame would show in that frame.
 */
#include "platform/input.h"

#include "platform/input_feed.h"
#include "platform/lifecycle.h"
#include "platform/system.h"

#include <array>
#include <deque>
#include <utility>

namespace vantle {
namespace {

/// A button as the game sees it, one change behind the device for each change still waiting.
class button {
public:
    bool held = false;
    bool changed = false;

    bool pressed() const { return changed && held; }
    bool released() const { return changed && !held; }

    void feed(bool down) {
        // The device's last state is `held` turned over once for each waiting change. A report
        // that repeats it, such as a key's auto-repeat, is no change.
        if (down == (held != (waiting_ % 2 == 1))) return;
        // Hammering during a long hit-stop must not play back for ever: older taps are dropped.
        if (++waiting_ > most_waiting) waiting_ -= 2;
    }

    void latch() {
        changed = waiting_ > 0;
        if (!changed) return;
        held = !held;
        --waiting_;
    }

private:
    static constexpr int most_waiting = 4;
    int waiting_ = 0;
};

/// Like a button, but each change has a place, and the first frame of a touch shows where it began.
class finger {
public:
    bool held = false;
    point at;

    bool pressed() const { return held && frames_held_ == 1; }

    void feed(bool down, point where) {
        const bool is_move = down == fed_down();
        if (is_move && !down) return;
        // Moves in a row collapse into the latest, so a slow frame leaves no trail to play back.
        // Presses and lifts are kept.
        if (is_move && !waiting_.empty() && waiting_.back().is_move) waiting_.pop_back();
        waiting_.push_back({down, is_move, where});
    }
    bool fed_down() const { return waiting_.empty() ? held : waiting_.back().down; }
    point fed_at() const { return waiting_.empty() ? at : waiting_.back().at; }

    void latch() {
        // A lift waits until the finger has been down for two frames; presses and moves go through
        // at once. A tap fed whole is down in frames 1 and 2 and up in frame 3.
        if (!waiting_.empty() && (waiting_.front().down || frames_held_ >= shortest_tap)) {
            held = waiting_.front().down;
            at = waiting_.front().at;
            waiting_.pop_front();
        }
        frames_held_ = held ? std::min(frames_held_ + 1, shortest_tap) : 0;
    }

private:
    struct change {
        bool down;
        bool is_move;
        point at;
    };
    static constexpr int shortest_tap = 2;
    std::deque<change> waiting_;
    int frames_held_ = 0;
};

struct pad {
    bool connected = false;
    std::string description;
    std::array<button, pad_button_count> buttons;
    point stick;
    double dead_zone = 0;
};

struct input_state {
    std::array<button, key_count> keys;
    std::array<button, 2> mouse_buttons;
    point mouse;
    bool mouse_is_touching = false;
    std::array<finger, touch_count> fingers;
    std::array<pad, pad_slots> pads;
    input_device last_device = input_device::keyboard;
    bool focused = true;
    bool buttons_busy = false; ///< False lets a frame skip the buttons, as most frames can.
} input;

template <class Buttons, class Which>
auto& entry(Buttons& buttons, Which which) {
    return buttons[static_cast<std::size_t>(which)];
}

// A null from here gives the pad queries their neutral answers and makes setting a button, stick
// or dead zone do nothing.
pad* pad_in(int slot) {
    return slot >= 0 && slot < pad_slots && input.pads[slot].connected ? &input.pads[slot]
                                                                       : nullptr;
}

void feed_button(button& which, bool down, input_device device) {
    which.feed(down);
    input.buttons_busy = true;
    if (down) input.last_device = device;
}

} // namespace

void detail::reset_input() {
    input = {};
}

void detail::latch_input() {
    // Fingers are latched in every frame, for they count the frames they are held.
    for (finger& each : input.fingers) each.latch();
    if (!std::exchange(input.buttons_busy, false)) return;
    const auto latch = [](auto& buttons) {
        for (button& each : buttons) {
            each.latch();
            // A change needs another latch in the next frame to clear `changed`, or `pressed`
            // would stay true. That latch also takes up the next waiting change.
            input.buttons_busy |= each.changed;
        }
    };
    latch(input.keys);
    latch(input.mouse_buttons);
    for (pad& each : input.pads) latch(each.buttons);
}

bool key_held(key which) {
    return entry(input.keys, which).held;
}
bool key_pressed(key which) {
    return entry(input.keys, which).pressed();
}
bool any_key_pressed() {
    return std::ranges::any_of(input.keys, &button::pressed);
}

bool mouse_held(mouse_button which) {
    return entry(input.mouse_buttons, which).held;
}
bool mouse_pressed(mouse_button which) {
    return entry(input.mouse_buttons, which).pressed();
}
bool mouse_released(mouse_button which) {
    return entry(input.mouse_buttons, which).released();
}
point mouse_position() {
    return input.mouse;
}

bool touch_held(int touch) {
    return input.fingers.at(touch).held;
}
point touch_position(int touch) {
    return input.fingers.at(touch).at;
}

bool pad_connected(int slot) {
    return pad_in(slot) != nullptr;
}
std::string_view pad_description(int slot) {
    const pad* found = pad_in(slot);
    return found ? found->description : std::string_view{};
}
bool pad_held(int slot, pad_button which) {
    const pad* found = pad_in(slot);
    return found && entry(found->buttons, which).held;
}
bool pad_pressed(int slot, pad_button which) {
    const pad* found = pad_in(slot);
    return found && entry(found->buttons, which).pressed();
}
bool pad_released(int slot, pad_button which) {
    const pad* found = pad_in(slot);
    return found && entry(found->buttons, which).released();
}
point pad_stick(int slot) {
    const pad* found = pad_in(slot);
    // Beyond the dead zone the deflection is passed on unscaled: with a radius of 0.2, a push of
    // 0.18 reads as 0 and one of 0.3 as 0.3.
    return found && distance(point{}, found->stick) > found->dead_zone ? found->stick : point{};
}
// Has to come after `connect_pad`, which sets the radius back to 0.
void set_pad_dead_zone(int slot, double radius) {
    if (pad* found = pad_in(slot)) found->dead_zone = radius;
}

input_device last_input_device() {
    return input.last_device;
}

bool window_has_focus() {
    return input.focused;
}

void feed::set_key(key which, bool down) {
    feed_button(entry(input.keys, which), down, input_device::keyboard);
}

void feed::move_mouse(point to) {
    // A report without movement does not make the mouse the last device.
    if (to != input.mouse) input.last_device = input_device::mouse;
    input.mouse = to;
    if (input.mouse_is_touching) input.fingers[0].feed(true, to);
}

void feed::set_mouse_button(mouse_button which, bool down) {
    feed_button(entry(input.mouse_buttons, which), down, input_device::mouse);
    // Only a change of the left button reaches finger 0, so repeated reports, or the release after
    // `resize_window` has ended the touch, do not feed it again.
    if (which == mouse_button::left && std::exchange(input.mouse_is_touching, down) != down)
        input.fingers[0].feed(down, input.mouse);
}

void feed::touch(int finger, point at) {
    input.fingers.at(finger).feed(true, at);
    input.last_device = input_device::touch;
}

void feed::lift(int finger) {
    auto& lifted = input.fingers.at(finger);
    lifted.feed(false, lifted.fed_at());
}

void feed::connect_pad(int slot, std::string description) {
    // Clears the slot first, so that nothing held on an earlier pad carries over.
    pad& plugged = input.pads.at(slot) = {};
    plugged.connected = true;
    plugged.description = std::move(description);
}

void feed::disconnect_pad(int slot) {
    // Buttons held at this moment simply read as not held; no release is reported.
    input.pads.at(slot) = {};
}

void feed::set_pad_button(int slot, pad_button which, bool down) {
    if (pad* found = pad_in(slot))
        feed_button(entry(found->buttons, which), down, input_device::pad);
}

void feed::set_pad_stick(int slot, point deflection) {
    constexpr double clear_push = 0.5; // A drifting stick is not the player taking up the pad.
    pad* found = pad_in(slot);
    if (!found) return;
    found->stick = deflection;
    if (distance(point{}, deflection) > clear_push) input.last_device = input_device::pad;
}

void feed::set_focus(bool focused) {
    input.focused = focused;
}

void feed::resize_window() {
    // Ends a touch made with the mouse at its last place, while the mouse button itself stays
    // held. Without such a touch nothing happens.
    if (!std::exchange(input.mouse_is_touching, false)) return;
    finger& touch = input.fingers[0];
    touch.feed(false, touch.fed_at());
}

} // namespace vantle
