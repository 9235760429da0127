#pragma once

#include "tools/playtest/headless_game.h"

#include <string>

namespace vantle {

/// Plays the puzzle or combat room that the hero has just come into, by pad and with no bubble: a
/// puzzle until its shard is in hand, a combat room as far as its pedestal. Says what could not be
/// done, or nothing.
std::string fault_in_trial(headless_game& session);

} // namespace vantle
