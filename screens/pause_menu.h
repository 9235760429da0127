#pragma once

#include "core/input.h"
#include "platform/platform.h"
#include "screens/touch_target.h"

#include <string>

namespace vantle {

enum class pause_page { main, options };

/// What a touch on a part of the menu asks for.
enum class menu_action { resume, show_options, leave, show_main, lower, raise, switch_full_screen };

/// A touch area on a row of the pause menu.
struct mobile_menu_side_bt : object<mobile_menu_side_bt, touch_target> {
    menu_action action = menu_action::resume;
    int row = 0;

    void on_create() override;
    void on_frame() override;
};

/// The panel that pauses play and holds the settings.
struct pause_menu : object<pause_menu>, input_flags {
    // Rows count from 1 at the top. The main page leaves the first one empty.
    static constexpr int no_row = 0;
    static constexpr int resume_row = 2;
    static constexpr int options_row = 3;
    static constexpr int exit_row = 4;
    static constexpr int back_row = 1; ///< Left and right switch the full screen here.
    static constexpr int effects_row = 2;
    static constexpr int music_row = 3;
    static constexpr int language_row = 4;
    static constexpr int shake_row = 5;

    int time = 0;
    int enabled_time = 0; ///< Frames since the panel began to unfold.
    int swap_time = 0;    ///< Frames since the page was turned.
    int moving_in = 0;    ///< Frames at rest.
    pause_page menu_page = pause_page::main;
    int selected_row = no_row;
    bool destroying = false; ///< It is flying out...
    point destination;       ///< ...to here
    bool audio_dest = false; ///< The closing sound has played.

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override;
    void on_outside_room() override;
    void on_destroy() override;
    void on_draw() override;

private:
    double y_of_row(int row) const;
    void unfold();
    void fly();
    void show(pause_page page);
    void lay_touch_buttons() const;
    void take_touches();
    void take_exit_touch() const;
    void step_selection();
    void confirm_selection();
    void adjust_selection() const;

    void draw_row(int row, int label) const;
    void draw_setting(int row, int label, std::string_view value) const;
    void draw_main_page() const;
    void draw_options_page() const;
    void draw_selection() const;
    void draw_run_clock() const;
};

/// Flies the pause menu in, unless one is open or the hero is spinning through a portal.
void open_pause_menu();

/// While either is open, the collected upgrades and the shards are on show.
bool map_or_menu_open();

/// Hours, minutes, seconds and frames, as in "0:04:09.35".
std::string run_clock_text(int frames);

} // namespace vantle
