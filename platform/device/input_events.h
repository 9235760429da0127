#pragma once

#include "platform/device/window.h"
#include "platform/input.h"

#include <array>
#include <optional>

namespace vantle {

/// Passes SDL's events on to the input feed.
class input_events {
public:
    explicit input_events(const window& source) : window_(source) {}

    /// False once the player has closed the window.
    bool poll();

private:
    void handle(const SDL_Event& event);
    void on_mouse_button(const SDL_MouseButtonEvent& event);
    void on_finger(const SDL_TouchFingerEvent& event);
    void on_pad_added(int device);
    void on_pad_event(const SDL_Event& event, SDL_JoystickID pad);

    const window& window_;
    std::array<std::optional<SDL_FingerID>, touch_count> fingers_;
    std::array<SDL_GameController*, pad_slots> pads_{}; ///< SDL closes what is left when it quits.
};

} // namespace vantle
