#pragma once

#include "upgrades/seen_flags.h"
#include "upgrades/upgrade_key.h"

namespace vantle {

struct game_system;

/// Whether taking an upgrade adds it to the strip of collected upgrades.
enum class listing { each_time, first_time, never };

/// Everything that is fixed about one upgrade or curse.
struct catalogue_row {
    static constexpr int no_text = -1;

    upgrade_key key;
    int image;    ///< Of `spr_upgrade_get`.
    int text_row; ///< Column 1 is the name, column 2 the description.
    void (*effect)(game_system&);
    bool seen_flags::*seen = nullptr;
    listing listed = listing::each_time;
};

const catalogue_row& look_up(upgrade_key key);

/// Whether an offer of `key` should tell the player that it has never been met.
bool marked_new(upgrade_key key);

/// Gives the upgrade to the hero for the rest of the run.
void take_upgrade(upgrade_key key);

/// Remembers that `key` was on offer, taken or not.
void mark_seen(upgrade_key key);

} // namespace vantle
