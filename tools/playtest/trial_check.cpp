/*
 * Plays a trial room with a bot under fixed limits on turns and frames, so a room that cannot be
 * finished ends in a message and not in an endless loop.
 */
#include "tools/playtest/trial_check.h"

#include "core/game_system.h"
#include "player/player.h"
#include "tools/playtest/bot/tactics.h"
#include "upgrades/meta_upgrade.h"
#include "world/combat_trigger.h"
#include "world/prize.h"
#include "world/trial_reward.h"

namespace vantle {

std::string fault_in_trial(headless_game& session) {
    pilot hands{session};
    tactics moves{hands};
    const auto play_until = [&](const auto& done, const auto& turn) {
        constexpr int most_turns = 150;
        // `done` is asked again after the wait, which may itself have met the goal. A wait that
        // fails still uses up a turn.
        for (int turns = 0; turns < most_turns && !done(); ++turns)
            if (hands.wait_until(hero_is_ready, 600) && !done()) turn();
        return done();
    };
    const auto stand_on = [&](const handle<instance>& goal) {
        // A goal that no longer exists counts as reached.
        return play_until([&] { return !goal || first<player>()->overlaps(*goal); },
                          [&] { moves.approach(*goal); });
    };

    hands.wait_until([] { return game().room_time > earliest_reward; }, 2 * earliest_reward);
    if (auto* pedestal = first<combat_trigger>())
        return stand_on(pedestal) ? "" : "the pedestal cannot be reached";
    if (!exists<prize>()) return "there is neither a prize nor a pedestal";
    if (!play_until(exists<meta_upgrade>, [&] { moves.work_on_puzzle(); }))
        return "the puzzle was not solved";
    stand_on(first<meta_upgrade>());
    // The shard's disappearance decides, not the result of `stand_on`.
    const bool taken = hands.wait_until([] { return !exists<meta_upgrade>(); }, 300);
    return taken ? "" : "the prize cannot be reached";
}

} // namespace vantle
