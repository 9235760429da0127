#pragma once

#include "platform/platform.h"

namespace vantle {

struct touch_to_start;

/// One letter of the title. Five slide in; the first drifts down, spins into place, and then shows
/// the title's texts and starts the game.
struct letter : object<letter> {
    static constexpr int slide_timer = 0;
    static constexpr int spin_timer = 1;

    double end_x = 0;
    bool is_first = false;
    int moving = 0; ///< Frames since a sliding letter set off.

    // The first letter's.
    int time = 0; ///< Frames since its spin began.
    bool landed = false;
    bool draw_text_title = false;
    int title_time = 0;      ///< The prompt's blink cycle.
    int transition_time = 0; ///< Frames since the start input.
    double ytransitiondraw = room_height;
    handle<touch_to_start> start_bt;

    /// Makes this the title's letter number `place`, 0 to 5: its picture and where it comes to
    /// rest.
    void spell(int place);

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void slide_in();
    void spin_in();
    void land();
    void make_start_zone();
    bool start_pressed() const;
    void release_swarm();
    void draw_wipe();
};

} // namespace vantle
