/*
 * Sets the view's place, size and tilt, and saves the screen on request.
 */
#include "core/camera.h"

#include "core/game_system.h"
#include "platform/store.h"

namespace vantle {

void frame_the_room() {
    constexpr point view_corner{16, 14};
    camera().position = view_corner;
    camera().width = screen_width;
    camera().height = screen_height;
}

void camera_zoom() {
    auto& g = game();
    if (key_held(key::c)) {
        // One unit per frame while held; both arrows together cancel out.
        if (key_held(key::left)) --g.camera_angle;
        if (key_held(key::right)) ++g.camera_angle;
    }
    camera().angle = g.camera_angle;
}

void take_screenshot_on_request(std::string_view file_name) {
    if (!key_pressed(key::f12)) return;
    save_screenshot(file_name);
    // The file is written before its name goes to the store.
    store::add_screenshot(file_name, window_size());
}

} // namespace vantle
