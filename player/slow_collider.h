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
};

/// Whether `thing` lies in a bubble that is still in force. Of several, the first made decides.
bool is_frozen(const instance& thing);

/// The look of something frozen: a yellow rim round a grey picture.
void draw_frozen(sprite_id sprite, double image, double x, double y, double xscale, double yscale,
                 double angle);

} // namespace vantle
