#pragma once

#include "platform/maths.h"

#include <string_view>

/// The store platform. Ours keeps achievements in a file in the save folder, one to a line.
namespace vantle::store {

bool has_achievement(std::string_view identifier);
void set_achievement(std::string_view identifier);

/// Call every frame: writes out what was earned since the last call.
void service();
void add_screenshot(std::string_view file_name, point size);
void close();

} // namespace vantle::store
