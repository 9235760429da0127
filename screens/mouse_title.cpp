/*
 * Draws a pointer that follows the mouse and decides each frame whether it shows.
 */
#include "screens/mouse_title.h"

#include "assets.h"
#include "core/game_system.h"
#include "screens/build_settings.h"
#include "screens/layout.h"
#include "screens/pause_menu.h"

namespace vantle {

void mouse_title::on_create() {
    sprite = spr_mouse_title;
    depth = frontmost_depth;
    visible = false;
}

void mouse_title::on_frame() {
    const bool unwanted = build_settings::is_android || exists<pause_menu>() ||
                          game().control_type == control_scheme::joystick;
    // An open map shows the pointer even where the other conditions would hide it.
    visible = game().map_toggle || !unwanted;
}

void mouse_title::on_frame_end() {
    // The mouse position is relative to the view, so the camera's position is added to place it in
    // the room.
    if (!build_settings::is_android) move_to(camera().position + mouse_position());
}

} // namespace vantle
