#pragma once

#include "tools/playtest/headless_game.h"

#include <string>

namespace vantle {

/// What stands in the way of winning the current world's map; empty if nothing does.
std::string map_fault();

/// The verb `worlds`: lays out the four worlds for `count` seeds from `options.seed` on and checks
/// that each can be won, for six players: one who leaves the hub at once, one who lingers, one who
/// dies early in a world a few runs in a row and then plays a whole run, one who leaves the first
/// world's hub again and again by the pause menu and by dying there and then plays a whole run,
/// and one who wins each world quicker than anyone can, straight away and after two early deaths.
int run_worlds(const run_options& options, int count);

} // namespace vantle
