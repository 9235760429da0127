#pragma once

#include "core/achievements.h"
#include "platform/platform.h"

namespace vantle {

/// No puzzle or combat room pays up to this frame of the room.
inline constexpr int earliest_reward = 600;

/// Leaves a shard where `source` stands and grants `for_shard`; once every shard is owned, leaves
/// an upgrade offer instead.
void pay_trial_reward(const instance& source, achievement for_shard);

} // namespace vantle
