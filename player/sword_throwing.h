#pragma once

namespace vantle {

struct player;

/// The cursor's last step of a frame: throws a sword, at `depth`, if the player asks and may.
void throw_sword_if_asked(player& hero, double depth);

} // namespace vantle
