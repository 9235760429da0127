#pragma once

#include "platform/platform.h"

namespace vantle {

/// A floor button: goes down under the hero or a sword, springs back after a few turns.
struct button : object<button> {
    /// Set to 4 by every throw that costs a turn.
    static constexpr int throw_timer = 2;

    bool pushed = false;
    int turn = 0;
    int max_turns = 5;
    bool slow = false;
    bool room_completed = false;

    int pushed_time = 0;   ///< Frames down without a break.
    int unpushed_time = 0; ///< Frames without a turn counted.
    int completed_time = 0;
    bool counted = false; ///< It is among the controller's `buttons_pressed`.
    double start_depth = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

    /// Puts it down, or starts its count again if it is down.
    void press();

private:
    void press_if_struck();
    void click();
    void count_turn();
    void leave_solved_room();
    void spring_back_when_due();
    void update_buttons_pressed();
    void celebrate();
    void draw_counter() const;
};

} // namespace vantle
