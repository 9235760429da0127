/*
 * Chooses what a finished trial leaves behind: a shard while some are still to be had, then an
 * upgrade.
 */
#include "world/trial_reward.h"

#include "assets.h"
#include "core/game_system.h"
#include "upgrades/meta_upgrade.h"
#include "upgrades/upgrade_get.h"

namespace vantle {

void pay_trial_reward(const instance& source, achievement for_shard) {
    const auto& g = game();
    play_sound(snd_prize_unlock);
    if (g.total_shard_collected < g.max_shards) {
        create<meta_upgrade>(source.position(), source.depth);
        grant(for_shard);
    } else if (!g.upgrade_list.empty()) {
        // With five upgrades the index runs from 0 to 3, so the last is not offered; with one, the
        // clamp keeps it at 0.
        const int last_but_one = std::max(static_cast<int>(g.upgrade_list.size()) - 2, 0);
        const auto offered = g.upgrade_list[random_int(0, last_but_one)];
        create<upgrade_get>(source.position(), source.depth).upgrade_name = offered;
    }
}

} // namespace vantle
