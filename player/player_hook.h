#pragma once

#include "platform/platform.h"

namespace vantle {

/// The landing contact: the point the hero flies to. It lives from the jump to the turn's end.
struct player_hook : object<player_hook> {};

} // namespace vantle
