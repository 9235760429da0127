#pragma once

namespace vantle {

/// Watches `player_hp`. When it runs out the run ends, or, once under the "one more time" curse,
/// the hero gets up again without its upgrades.
void watch_for_death();

/// The hero has fallen for good in this room: the run is over and the portal takes what is left.
bool death_is_final();

} // namespace vantle
