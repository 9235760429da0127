#pragma once

namespace vantle {

/// Turns every full set of shards of one kind into that kind's permanent bonus.
void trade_shards_for_bonuses();

} // namespace vantle
