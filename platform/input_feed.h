#pragma once

#include "platform/input.h"

#include <string>

/// How a host tells the platform what the player does. Changes are queued and reach the game one
/// to a frame for each button, so that no press is lost between two frames.
namespace vantle::feed {

void set_key(key which, bool down);

void move_mouse(point to);
void set_mouse_button(mouse_button which, bool down);

/// Puts a finger down, or moves it if it is down.
void touch(int finger, point at);
void lift(int finger);

void connect_pad(int slot, std::string description);
void disconnect_pad(int slot);
void set_pad_button(int slot, pad_button which, bool down);
void set_pad_stick(int slot, point deflection);

void set_focus(bool focused);
/// The picture moved under the pointer, so a held left button stops touching where it was; it
/// touches again when it is next pressed.
void resize_window();

} // namespace vantle::feed
