#pragma once

#include "platform/platform.h"

namespace vantle {

/// The panel in the top-left corner: hit points, swords in hand and the slow charge.
struct hud_hp : object<hud_hp> {
    static constexpr int wobble_timer = 0;
    static constexpr int full_charge_timer = 2;

    /// Frames left of the shake that says the charge is too low for a bubble.
    int not_enough_time = 0;
};

// These do nothing in a room without a HUD.
void hud_show_hit();
void hud_show_combo_heal();
void hud_show_not_enough_charge();
void hud_show_charge_caught();

} // namespace vantle
