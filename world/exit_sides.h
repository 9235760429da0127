#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

/// A door to the neighbouring room. It judges its own spot, brings the hero in and takes it out.
struct exit_sides : object<exit_sides> {
    vantle::side side = vantle::side::down;
    bool ready = false;
    bool locked = false;
};

/// Placed where no door may stand: one cell from its top left corner, times its scales.
struct door_blocker : object<door_blocker> {};

/// Keeps new doors away from an altar; the same shape as a `door_blocker`.
struct upg_no_door : object<upg_no_door> {};

} // namespace vantle
