#pragma once

#include "platform/draw.h"
#include "platform/graphics/pen.h"

namespace vantle::detail {

/// A short cut for enlarged pictures that are drawn by the hundred in a few fixed poses: each pose
/// is worked out once, as runs of one colour. False if this style is not such a pose. The stamp's
/// art must stay where it is until `forget_swarm_stamps`.
bool draw_swarm_stamp(const stamp& source, point at, const sprite_style& style);

void forget_swarm_stamps();

} // namespace vantle::detail
