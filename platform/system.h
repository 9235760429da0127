#pragma once

#include "platform/maths.h"

#include <string>
#include <string_view>

namespace vantle {

/// A line for the player too: a missing device, a save that cannot be written.
void log_line(std::string_view line);
/// A trace for whoever works on the game: the playtest keeps it, the window does not print it.
void debug_line(std::string_view line);

/// Two lower-case letters, such as "en".
std::string system_language();
/// Hands a web address to the system's browser; an empty one opens nothing.
void open_link(std::string_view address);

bool window_has_focus();
point window_size();
void set_fullscreen(bool on);
void show_system_pointer(bool shown);

/// Writes the screen as last shown, at the window's size, into the save folder.
void save_screenshot(std::string_view file_name);

} // namespace vantle
