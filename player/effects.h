#pragma once

#include "platform/platform.h"

namespace vantle {

/// The puff of dust left by a jump.
struct jump : object<jump> {};

/// Marks a landing for a few frames, so that decorations can react.
struct stomp_area : object<stomp_area> {};

/// The spinning flash of a catch; portals and bosses use it too.
struct sword_caught : object<sword_caught> {
    double rot = 10;
};

/// The figure that spins into being inside an arrival portal.
struct spin_enter : object<spin_enter> {};

/// The unseen streak along a world boss's jump.
struct scarf : object<scarf> {};

} // namespace vantle
