#pragma once

#include "enemies/bullet_type.h"
#include "platform/platform.h"

#include <optional>

namespace vantle {

/// Every projectile. Create one at the muzzle, then set its `type_` and direction.
struct bullet : object<bullet> {
    /// Opens a move window after a landing or a throw.
    static constexpr int turn_window = 0;
    /// Opens the move window of a bullet that was just fired.
    static constexpr int launch_window = 1;

    std::optional<bullet_type> type_;
    int damage = 1;
    handle<instance> creator;
    bullet_source creator_name = bullet_source::regular;
    int time = 0;
    int turns_alive = 0;
    /// Frames of move window whatever the timers say.
    double move_time = 0;
    int max_rebound = 4;
    bool slow = false;
    bool hitwall = false;
    bool deflected = false;
    bool laser_deflected = false;
};

} // namespace vantle
