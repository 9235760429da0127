#pragma once

namespace vantle {

/// Watches `player_hp`. When it runs out the run ends, or, once under the "one more time" curse,
/// the hero gets up again without its upgrades.
void watch_for_death();

} // namespace vantle
