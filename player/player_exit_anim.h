#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

/// The hero's spinning body as it comes or goes through a door. The hero is hidden meanwhile.
struct player_exit_anim : object<player_exit_anim> {
    side dir = side::down; ///< The door's side; its maker sets it.
};

} // namespace vantle
