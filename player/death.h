#pragma once

#include "platform/platform.h"

namespace vantle {

/// The hero's body after a final death. Making it ends the run.
struct player_dead : object<player_dead> {};

/// Takes in the body and the particles, then sends the player back to the castle.
struct death_portal : object<death_portal> {};

} // namespace vantle
