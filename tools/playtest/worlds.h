#pragma once

#include "tools/playtest/headless_game.h"

#include <string>

namespace vantle {

/// What stands in the way of winning the current world's map; empty if nothing does.
std::string map_fault();

/// The verb `worlds`: lays out the four worlds for `count` seeds from `options.seed` on, once for a
/// player who leaves the hub at once, once for one who lingers, and once for one who dies early in
/// a world a few runs in a row and then plays a whole run, and checks that each can be won.
int run_worlds(const run_options& options, int count);

} // namespace vantle
