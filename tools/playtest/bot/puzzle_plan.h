#pragma once

#include "tools/playtest/bot/jump_map.h"
#include "tools/playtest/bot/pilot.h"

#include <functional>
#include <vector>

namespace vantle {

/// Whether a sword thrown from a perch is thought to reach a button at once.
using throw_test = std::function<bool(int perch, point button)>;

/// The fewest moves, by `map`, that have every button of the room down at once; empty if there are
/// none. It counts on one throw at most, and on no bubble.
std::vector<move> plan_puzzle(const jump_map& map, const throw_test& can_throw);

} // namespace vantle
