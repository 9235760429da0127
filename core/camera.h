#pragma once

#include <string_view>

namespace vantle {

/// Points the view at the middle of the room, whose rim stays off the screen.
void frame_the_room();

/// C with Left or Right tilts the view; the view then takes `camera_angle`, however it was set.
void camera_zoom();

/// On F12, saves the screen under this name and hands the file to the store.
void take_screenshot_on_request(std::string_view file_name);

} // namespace vantle
