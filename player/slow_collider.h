#pragma once

#include "platform/platform.h"

namespace vantle {

/// The slow bubble: a circle that freezes what lies inside it for a few of the hero's turns.
struct slow_collider : object<slow_collider> {
    /// The bubble counts a turn in the frame in which this reads 1.
    static constexpr int turn_timer = 1;

    double size_max = 0;
    int slow_max = 0;
    int slow_turn = 0;
    bool closing = false; ///< Its turns are used up: it shrinks away and freezes nothing.
    int time = 0;
    int flick_time = 0;

    // The wobble of the drawn circle.
    double sin_value = 0;
    int steps_per_cycle = 1;
    double rad_var = 0;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_draw() override;

private:
    void wobble();
    void count_turn();
    void grant_freeze_achievements() const;
    void resize();
    void blink_on_last_turn();
};

/// Whether `thing` lies in a bubble that is still in force. Of several, the first made decides.
bool is_frozen(const instance& thing);

} // namespace vantle
