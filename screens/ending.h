#pragma once

#include "platform/platform.h"

namespace vantle {

/// The sinking castle, whose clock runs the whole ending. Its position is its top-left corner.
struct ending_castle : object<ending_castle> {
    int time = 0;
};

/// The darkness that falls over the ending, and the closing lines typed on it.
struct black_screen_ending : object<black_screen_ending> {
    int ending_text_page = 0;
};

/// The hero, watching the castle sink. It brings its own platform.
struct player_ending : object<player_ending> {};

struct player_platform : object<player_platform> {};

} // namespace vantle
