#pragma once

// Where the hero can get to in a room, found by landing the real hero everywhere and noting the
// landing spots that the game then offers.

#include "platform/maths.h"
#include "tools/playtest/headless_game.h"

#include <vector>

namespace vantle {

/// A place on a surface, with the surface's angle.
struct perch {
    point at;
    double angle = 0;
};

/// One landing. In a room with moving platforms, a perch has one for each way they can stand.
struct landing {
    perch target;
    point rest;          ///< Where the hero is afterwards; a platform may have carried it.
    bool buried = false; ///< It rests inside a block.
    /// The landings whose spots stay, however long the player thinks.
    std::vector<int> jumps;
};

/// Every landing that follows from `starts`, even by a spot that is only shown for a moment. The
/// room must have a hero and nothing that would harm it or take it away.
std::vector<landing> explore_jumps(headless_game& session, const std::vector<perch>& starts);

/// For each landing, whether some number of jumps leads from it to one of those marked.
std::vector<bool> leads_to(const std::vector<landing>& landings, std::vector<bool> marked);

/// Lands the hero there as a jump would, and runs until it may jump again; false if it never may.
bool land_hero(headless_game& session, perch on);

} // namespace vantle
