#pragma once

#include "platform/platform.h"

namespace vantle {

/// Moves `mover` by `hsp`, then by `vsp`. A move that would end inside a block stops flush against
/// it instead, and that speed becomes 0.
void move_and_collide(instance& mover, double& hsp, double& vsp);

} // namespace vantle
