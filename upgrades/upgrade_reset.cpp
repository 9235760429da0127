#include "upgrades/upgrade_reset.h"

#include "core/game_system.h"

namespace vantle {

void upgrade_reset() {
    auto& g = game();
    g.upgrades_collected.clear();
    g.upgrades_descriptions.clear();

    // The controller adds the shards' bonuses back early in the next room.
    g.slow_cooldown = 0;
    g.max_knifes = 1;
    g.slow_bubbles_max = 1;
    g.slow_bubbles = 1;

    static_cast<upgrade_effects&>(g) = {.ap_orb_grab_distance = 1, .combo_time_decrease = 1};
    // Only the curse tosses this coin, so a bad one would go on doubling every shot in later runs.
    g.curse_parry_damage = false;
}

} // namespace vantle
