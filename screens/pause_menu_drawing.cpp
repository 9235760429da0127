
/*
 * Draws the open pause menu and formats the run clock. on_draw paints the panel, waits for it to
 * settle, then hands over to one of the two pages, and each page reveals its rows as swap_time
 * passes their thresholds. Labels, values, the monitor and the selection marks take their heights
 * from y_of_row, so they line up and move with the panel. The page and row functions are const:
 * they read the menu's state and the game's settings and change neither.
 */
#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/build_settings.h"
#include "screens/fonts.h"
#include "screens/inks.h"
#include "screens/pause_menu.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

#include <fmt/core.h>

namespace vantle {
namespace {

// The comparison in on_draw is inclusive, so the first text appears in frame 26.
constexpr int texts_shown_after = 25;

std::string percent(int level) {
    return std::to_string(level) + " %";
}

int exit_label() {
    if (current_room() == room_title) return text_row::quit;
    return current_room() == room_HUB_HUB ? text_row::back_to_title : text_row::back_to_castle;
}

/// A little monitor on its stand. The corners of its picture stand out at its edges in full
/// screen, and close in on a small window otherwise.
void draw_full_screen_switch(point centre, bool on) {
    outline_rect(rect{-10, -7, 10, 7}.moved(centre), white);
    fill_rect(rect{-1, 7, 1, 9}.moved(centre), white);
    fill_rect(rect{-4, 9, 4, 10}.moved(centre), white);
    // Each corner is two thin bars that run from the edge back toward the centre. In full screen
    // the lower right one starts at (7, 4), with one bar reaching to (4, 3) and the other to (6,
    // 1).
    const point reach = on ? point{7, 4} : point{4, 3};
    const double arm = on ? 3 : 2;
    for (const int across : {-1, 1}) {
        for (const int down : {-1, 1}) {
            const point edge = centre + point{across * reach.x, down * reach.y};
            fill_rect(rect{edge, edge - point{across * arm, down * 1.0}}, ink::gold);
            fill_rect(rect{edge, edge - point{across * 1.0, down * arm}}, ink::gold);
        }
    }
}

} // namespace

// Whole seconds come first and the frames left over follow the dot, so the last figure is a count
// of frames and not a decimal fraction. 249 seconds split into 0 hours, 249 / 60 = 4 minutes and 9
// seconds, shown as 0:04:09.
std::string run_clock_text(int frames) {
    const int seconds = frames / normal_frame_rate;
    return fmt::format("{}:{:02}:{:02}.{}", seconds / 3600, seconds % 3600 / 60, seconds % 60,
                       frames % normal_frame_rate);
}

void pause_menu::on_draw() {
    draw_self();
    set_draw_alpha(1);
    // Checked ahead of the early returns, so the key works while the texts are still hidden and
    // while the panel flies out.
    if (key_pressed(key::f3)) open_link(build_settings::store_address);
    if (time <= texts_shown_after) return;

    draw_run_clock();
    // A panel that is leaving keeps its run clock but drops its rows and marks.
    if (destroying) return;
    if (menu_page == pause_page::main)
        draw_main_page();
    else
        draw_options_page();
    draw_selection();
}

void pause_menu::draw_row(int row, int label) const {
    places::menu_row.moved_to({x, y_of_row(row)}).draw(get_string_coord(label, 1));
}

void pause_menu::draw_setting(int row, int label, std::string_view value) const {
    // Chinese and Japanese characters fill their whole line.
    const int gap = wide_language() ? 12 : 10;
    draw_row(row, label);
    places::menu_row.moved_to({x, y_of_row(row) + gap}).draw(value, ink::gold);
}

// A page builds up row by row after it is turned.

void pause_menu::draw_main_page() const {
    if (swap_time > 4) draw_row(resume_row, text_row::resume);
    if (swap_time > 5) draw_row(options_row, text_row::options);
    if (swap_time > 6) draw_row(exit_row, exit_label());
    // Waits for the panel's own animation to pass image 5, not for swap_time, so turning the page
    // back does not delay it.
    if (image > 5) places::menu_row.moved_to({x, y + 167}).draw("F3 - ADD TO WISHLIST");
}

void pause_menu::draw_options_page() const {
    const auto& g = game();
    if (swap_time > 5) {
        draw_row(back_row, text_row::back);
        // Both coordinates are rounded before the offset is added, which keeps the monitor's thin
        // lines on whole pixels while the panel moves.
        draw_full_screen_switch({rounded(x) - 60.0, rounded(y_of_row(back_row)) + 5.0},
                                g.fullscreen);
    }
    if (swap_time > 6) draw_setting(effects_row, text_row::effects_volume, percent(g.sfx_level));
    if (swap_time > 7)
        draw_setting(language_row, text_row::language,
                     get_string_coord(text_row::language_name, 1));
    if (swap_time > 8)
        draw_setting(shake_row, text_row::screen_shake,
                     get_string_coord(g.screenshake ? text_row::on : text_row::off, 1));
    // The music row stands above the language row but is the last to appear.
    if (swap_time > 10) draw_setting(music_row, text_row::music_volume, percent(g.msc_level));
}

/// A finger needs no mark, but with keys or a pad the exit would otherwise be chosen blind.
void pause_menu::draw_selection() const {
    const auto device = last_input_device();
    if (device != input_device::keyboard && device != input_device::pad) return;
    // The main page has no row 1, so a selection there gets no marks; on the options page row 1 is
    // the way back and does.
    const bool on_page = menu_page == pause_page::options
                             ? selected_row != no_row
                             : in_range(selected_row, resume_row, exit_row);
    if (!on_page) return;
    // The sprite is mirrored for the right side, so the two marks face each other's way across the
    // row.
    for (const int side : {-1, 1})
        draw_sprite(spr_menu_selection, 0, {x + side * 80, y_of_row(selected_row) + 6},
                    {.xscale = -1.0 * side});
}

void pause_menu::draw_run_clock() const {
    const room_id room = current_room();
    if (room == room_base || room == room_title || room == room_HUB_HUB) return;
    places::menu_row.moved_to({x, y + 100}).draw(run_clock_text(game().this_run_time), ink::gold);
}

} // namespace vantle
