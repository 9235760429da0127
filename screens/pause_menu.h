#pragma once

#include "platform/platform.h"

namespace vantle {

/// The panel that pauses play and holds the settings.
struct pause_menu : object<pause_menu> {};

/// Flies the pause menu in, unless one is open or the hero is spinning through a portal.
void open_pause_menu();

} // namespace vantle
