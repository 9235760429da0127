#pragma once

#include "platform/engine.h"

#include <filesystem>
#include <string>

namespace vantle {

/// The player's own folder for a program of this name, made if it is missing.
std::filesystem::path user_save_folder(const std::string& program);

/// Opens a window and the sound device and plays until the game ends or the window is closed.
/// Without a sound device the game is silent; without a display this is a `fatal_error`.
void run_on_desktop(const std::string& title, engine_setup setup);

} // namespace vantle
