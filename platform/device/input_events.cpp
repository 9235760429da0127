/*
 * Drains SDL's event queue and passes each event on to the input feed in the game's own terms.
 * Keys are translated by their place on the keyboard, and pointer positions from window to screen.
 * Fingers and pads get a slot in a fixed list when they appear and keep it until they go; the
 * slot's index is the number the feed knows them by.
 */
#include "platform/device/input_events.h"

#include "platform/input_feed.h"

#include <algorithm>
#include <utility>

namespace vantle {
namespace {

constexpr std::pair<SDL_Scancode, key> named_keys[] = {
    {SDL_SCANCODE_SPACE, key::space},    {SDL_SCANCODE_RETURN, key::enter},
    {SDL_SCANCODE_KP_ENTER, key::enter}, {SDL_SCANCODE_ESCAPE, key::escape},
    {SDL_SCANCODE_TAB, key::tab},        {SDL_SCANCODE_BACKSPACE, key::backspace},
    {SDL_SCANCODE_LSHIFT, key::lshift},  {SDL_SCANCODE_RSHIFT, key::rshift},
    {SDL_SCANCODE_LCTRL, key::lcontrol}, {SDL_SCANCODE_RCTRL, key::rcontrol},
    {SDL_SCANCODE_LALT, key::lalt},      {SDL_SCANCODE_LEFT, key::left},
    {SDL_SCANCODE_RIGHT, key::right},    {SDL_SCANCODE_UP, key::up},
    {SDL_SCANCODE_DOWN, key::down},
};

/// In the order of `pad_button`.
constexpr std::array<SDL_GameControllerButton, pad_button_count> pad_buttons{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// Letters and function keys are found by counting, so `key` must list them in a row as SDL does:
// the place of C is two after A and gives `key::a` + 2. Places without a match share `key::other`.
key key_at(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        return static_cast<key>(static_cast<int>(key::a) + place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12)
        return static_cast<key>(static_cast<int>(key::f1) + place - SDL_SCANCODE_F1);
    for (const auto& [scancode, named] : named_keys)
        if (scancode == place) return named;
    return key::other;
}

/// One description for each family of button marks.
const char* describe(SDL_GameController* pad) {
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return "Sony DualShock 4";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return "Nintendo Switch";
    // Pads of unknown type end up here too.
    default: return "XInput STANDARD GAMEPAD";
    }
}

point left_stick(SDL_GameController* pad) {
    const auto axis = [pad](SDL_GameControllerAxis which) {
        // SDL's axes run from -32768 to 32767, so full left would give slightly less than -1
        // without the limit.
        return std::max(SDL_GameControllerGetAxis(pad, which) / double{SDL_JOYSTICK_AXIS_MAX},
                        -1.0);
    };
    return {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)};
}

/// -1 if it is not there.
template <class List, class Value>
int index_of(const List& list, const Value& value) {
    // Searching for an empty value finds the first free slot, which is how fingers and pads get
    // theirs.
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

bool input_events::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit stay unread.
        if (event.type == SDL_QUIT) return false;
        handle(event);
    }
    return true;
}

void input_events::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    // The state is 1 for pressed and 0 for released, so both event types share one call.
    case SDL_KEYUP: return feed::set_key(key_at(event.key.keysym.scancode), event.key.state);
    case SDL_MOUSEMOTION:
        return feed::move_mouse(window_.to_screen({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return on_mouse_button(event.button);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return on_finger(event.tfinger);
    // For an added pad SDL gives a device index, but for the other pad events an instance id,
    // hence the separate handler.
    case SDL_CONTROLLERDEVICEADDED: return on_pad_added(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return on_pad_event(event, event.cdevice.which);
    case SDL_CONTROLLERAXISMOTION: return on_pad_event(event, event.caxis.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return on_pad_event(event, event.cbutton.which);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) feed::set_focus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) feed::set_focus(false);
        // Then the window still gives the pointer's old place in it, which may be on a button.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) feed::resize_window();
        return;
    default: return;
    }
}

void input_events::on_mouse_button(const SDL_MouseButtonEvent& event) {
    // Moving first makes the click count where it happened, even if no motion event came before
    // it.
    feed::move_mouse(window_.to_screen({event.x, event.y}));
    if (event.button == SDL_BUTTON_LEFT) feed::set_mouse_button(mouse_button::left, event.state);
    if (event.button == SDL_BUTTON_RIGHT) feed::set_mouse_button(mouse_button::right, event.state);
}

void input_events::on_finger(const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers as well, but their positions are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // A new finger takes the first free slot; a known one is found by its id. With slots 0 and 1
    // in use, lifting the finger in 0 gives 0 to the next one. A finger that found no slot is
    // ignored until it is put down again.
    const int touch = event.type == SDL_FINGERDOWN ? index_of(fingers_, std::nullopt)
                                                   : index_of(fingers_, event.fingerId);
    if (touch < 0) return;
    if (event.type == SDL_FINGERUP) {
        fingers_[touch].reset();
        return feed::lift(touch);
    }
    fingers_[touch] = event.fingerId;
    const point size = window_.size();
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640.
    feed::touch(touch, window_.to_screen({event.x * size.x, event.y * size.y}));
}

void input_events::on_pad_added(int device) {
    const int slot = index_of(pads_, nullptr);
    // A pad that is already open has an instance to look up; opening it again would put it in two
    // slots.
    if (slot < 0 || SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)))
        return;
    pads_[slot] = SDL_GameControllerOpen(device);
    // If opening failed the slot still holds null and stays free.
    if (pads_[slot]) feed::connect_pad(slot, describe(pads_[slot]));
}

void input_events::on_pad_event(const SDL_Event& event, SDL_JoystickID pad) {
    SDL_GameController* const source = SDL_GameControllerFromInstanceID(pad);
    // The check on the source matters: looking for null would match a free slot and credit the
    // event to a pad that is not there.
    const int slot = source ? index_of(pads_, source) : -1;
    if (slot < 0) return;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The slot is emptied as the pad is closed, so no closed pad stays in the list.
        SDL_GameControllerClose(std::exchange(pads_[slot], nullptr));
        feed::disconnect_pad(slot);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // The event names one axis, but the feed takes the whole stick, so both are read.
        feed::set_pad_stick(slot, left_stick(source));
    } else if (const int button = index_of(pad_buttons, event.cbutton.button); button >= 0) {
        // The index in `pad_buttons` is the `pad_button` value, so the two lists must keep the
        // same order. Buttons not listed are dropped.
        feed::set_pad_button(slot, static_cast<pad_button>(button), event.cbutton.state);
    }
}

} // namespace vantle
