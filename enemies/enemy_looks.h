#pragma once

#include "platform/platform.h"

namespace vantle {

// The states that an enemy's body and its head show alike.

inline constexpr colour health_outline_colour = rgb(20, 160, 46);

/// The next kill will drop a heart, which a green outline on every enemy tells the player.
bool next_kill_drops_health();

/// Grey, and with the yellow rim unless the enemy is as good as dead.
void draw_frozen_part(const instance& part, const sprite_style& style, bool outlined);

/// One beat of the warning that it fires next.
void draw_warning_flash(const instance& part, point at, const sprite_style& style);

} // namespace vantle
