#pragma once

#include "platform/platform.h"

namespace vantle {

/// A point near the hero, in sight of it. Enemies that cannot see the hero aim at the nearest.
struct player_shoot_point : object<player_shoot_point> {};

} // namespace vantle
