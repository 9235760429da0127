#pragma once

#include "upgrades/upgrade_key.h"

#include <optional>

namespace vantle {

/// Room start: refills `upgrade_list` in a world's hub or an altar room, and shuffles it anywhere.
void upgrade_pool();

/// Room start, castle hub only: fills `upgrade_list` with starting upgrades, or with curses once
/// the first ending has been seen.
void upgrade_pool_start_run();

/// A random entry of `upgrade_list`, which keeps it; nothing when the list is empty.
std::optional<upgrade_key> draw_upgrade_key();

} // namespace vantle
