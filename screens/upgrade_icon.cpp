/*
 * Types out the description of a collected upgrade while the mouse, a finger or the strip's cursor
 * lies on its hit area. rebuild_upgrade_icons numbers the areas, and each uses its number as an
 * index into game().upgrades_descriptions, so that list has to run in the same order as
 * upgrades_collected. The cursor does not call an icon: it moves along the strip, and the icons
 * notice the overlap when they draw.
 */
#include "screens/upgrade_icon.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/mouse.h"
#include "player/touch_stick.h"
#include "screens/fonts.h"
#include "screens/layout.h"
#include "screens/pause_menu.h"
#include "screens/text_place.h"

namespace vantle {

void rebuild_upgrade_icons() {
    destroy_all<upgrade_icon>();
    const int entries = static_cast<int>(game().upgrades_collected.size());
    // The cursor outlives a rebuild and keeps its place, so it is made only when there is none yet
    // and there is an entry to point at.
    if (entries > 0 && !exists<upgrade_ico_joystick>())
        create<upgrade_ico_joystick>({upgrade_strip::x_of(0), upgrade_strip::y}, controller_depth);
    for (int entry = 0; entry < entries; ++entry)
        create<upgrade_icon>({upgrade_strip::x_of(entry), upgrade_strip::y}).id_n = entry;
}

void upgrade_icon::on_create() {
    mask = spr_upgrade_icon_area;
    depth = interface_depth;
    line_x2 = x;
}

void upgrade_icon::on_frame() {
    // The wide description stands where the pause menu's top is, and must not hide behind it.
    depth = wide_language() ? frontmost_depth - 2 : interface_depth;
}

void upgrade_icon::on_draw() {
    const auto& rows = game().upgrades_descriptions;
    if (!map_or_menu_open()) line_x2 = 0;
    // A death empties the lists while the icons are still there.
    if (!map_or_menu_open() || !hovered() || id_n >= std::ssize(rows)) {
        text_timer = 0;
        return;
    }

    // Each draw adds two characters, so 30 are asked for after 15 draws. The reset above makes the
    // typing start over at the next hover.
    text_timer += 2;
    const auto typed = first_characters(get_string_coord(rows[id_n], 2), text_timer);
    if (wide_language())
        describe_in_wide_letters(typed);
    else
        describe(typed);
}

bool upgrade_icon::hovered() const {
    return overlapping<mouse>() || overlapping<swipe_parent>() ||
           overlapping<upgrade_ico_joystick>();
}

void upgrade_icon::describe(std::string_view text) {
    constexpr double opacity = 0.7;
    draw_sprite(spr_description_bg, 0, {342, 200}, {});
    ease(line_x2, 348, 0.1);
    fill_rect(pixel_span(x - 2, y - 16, x + 2, y - 14), white, opacity);
    draw_line({x + 4, y - 14}, {line_x2, y - 14}, white, 1, opacity);
    places::description.draw(text);
}

void upgrade_icon::describe_in_wide_letters(std::string_view text) const {
    constexpr double opacity = 0.85;
    const rect written = places::wide_description.bounds(text);
    const point corner{upgrade_strip::x_of(0), written.top - 3};
    const point size = point{written.right + 8, written.bottom + 3} - corner;
    const auto& backing = info(spr_description_wide_bg);
    // The backing is stretched to fit the text: an area 260 wide over a picture 130 wide gives a
    // scale of 2.
    draw_sprite(
        spr_description_wide_bg, 0, corner,
        {.xscale = size.x / backing.width, .yscale = size.y / backing.height, .alpha = opacity});

    const point bend{corner.x, y - 14};
    fill_rect(pixel_span(x - 2, y - 16, x + 2, y - 12), white, opacity);
    draw_line(bend, corner + point{0, 2}, white, 1, opacity);
    const auto* cursor = first<upgrade_ico_joystick>();
    draw_line(bend, {cursor ? cursor->x : x, bend.y}, white, 1, opacity);
    places::wide_description.draw(text);
}

void upgrade_ico_joystick::on_create() {
    sprite = spr_upgrade_ico_joystick;
    visible = false;
}

void upgrade_ico_joystick::on_frame() {
    const auto& g = game();
    visible = map_or_menu_open();
    if (!visible) return;

    const bool pad = g.control_type == control_scheme::joystick;
    const int last_entry = static_cast<int>(g.upgrades_collected.size()) - 1;
    // The limits keep the cursor on the strip: with three entries it stops at 120 + 21 * 2 = 162
    // on the right and at 120 on the left.
    if (((pad && g.gamepad_rb) || key_pressed(key::e)) && x < upgrade_strip::x_of(last_entry))
        step_by(1);
    if (((pad && g.gamepad_lb) || key_pressed(key::q)) && x > upgrade_strip::x_of(0)) step_by(-1);
}

void upgrade_ico_joystick::step_by(int entries) {
    play_sound(snd_auto_aim_toggle);
    image = 0;
    image_speed = 1;
    x += entries * upgrade_strip::step;
    // Sends the line's end back to the start of the strip, so that it grows out anew for the entry
    // now under the cursor.
    for (auto& icon : all<upgrade_icon>()) icon.line_x2 = upgrade_strip::x_of(0);
}

void upgrade_ico_joystick::on_animation_end() {
    // Holding the last picture makes the animation play once for each step.
    image = info(sprite).images - 1;
    image_speed = 0;
}

} // namespace vantle
