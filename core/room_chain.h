#pragma once

#include "platform/ids.h"

#include <initializer_list>

// Logo -> title -> base -> intro -> castle hub -> four worlds, each from its hub -> ending -> logo.

namespace vantle {

/// The current room is one of these.
bool in_room(std::initializer_list<room_id> rooms);

/// The current room is the castle or a world's hub, and the world's clock has only just started.
bool entering_fresh_hub();

/// Room start: takes `world` from a hub room and sets the flags that say what kind of room it is.
void classify_room();

} // namespace vantle
