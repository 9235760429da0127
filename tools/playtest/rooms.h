#pragma once

#include "tools/playtest/headless_game.h"

#include <string>
#include <vector>

namespace vantle {

struct rooms_options {
    std::vector<std::string> names; ///< Shell patterns; every room if there is none.
    int seeds = 1;
    int jobs = 0; ///< One for each core if 0.
};

/// The verb `rooms`: proves the layouts playable, and that no two are alike. See docs/rooms.md.
int run_rooms(const run_options& options, const rooms_options& which);

} // namespace vantle
