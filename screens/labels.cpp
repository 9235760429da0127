
#include "assets.h"
#include "core/button_prompts.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/touch_stick.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "world/map_player.h"

namespace vantle {
namespace {

/// The stick may stand at the very edge; its label stays whole.
void draw_stick_hint(const mobile_stick& stick) {
    const auto& text = get_string_coord(text_row::move_on_map, 1);
    const double margin = places::map_stick_hint.bounds(text).width() / 2 + 1;
    const double x = std::clamp(stick.x, visible_area.left + margin, visible_area.right - margin);
    const double y = stick.y > room_centre.y ? stick.y - 60 : stick.y + 50;
    places::map_stick_hint.moved_to({x, y}).draw(text);
}

} // namespace

void draw_aim_assist_label() {
    const auto& g = game();
    if (!g.gamepad_hold_x || g.control_type != control_scheme::joystick || g.world <= 0) return;

    fill_rect(pixel_span(366, 240, 466, 252), black, 0.4);
    // Shoulder buttons and keys differ in shape, so the prompt is placed by its corner.
    const sprite_id prompt = joystick_icons().button_rb;
    draw_sprite(prompt, 0, point{370, 240} + info(prompt).origin);
    if (g.aim_assist_toggle)
        places::aim_assist.draw(get_string_coord(text_row::aim_assist_on, 1), rgb(20, 160, 46));
    else
        places::aim_assist.draw(get_string_coord(text_row::aim_assist_off, 1), ink::red);
}

void draw_map_labels() {
    if (!game().map_toggle) return;
    const auto* marker = first<map_player>();
    const bool target_chosen = marker && marker->warp_room && marker->warp_room != current_room();
    places::map_action.draw(get_string_coord(target_chosen ? text_row::travel : text_row::back, 1));
    // A pad hides the stick (it moves the map by itself), and the stick's words go with it.
    const auto* stick = first<mobile_stick>();
    if (stick && last_input_device() != input_device::pad) draw_stick_hint(*stick);
}

void draw_version() {
    if (current_room() != room_title) return;
    text_place{font_hud, {18, 10}, halign::left}.draw(settings::version, rgb(255, 255, 0), 0.3);
}

} // namespace vantle
