#pragma once

namespace vantle {

enum class achievement {
    world_1_check,
    world_2_check,
    world_3_check,
    died,
    all_map,
    two_swords,
    three_swords,
    two_bubbles,
    three_bubbles,
    enemies_100,
    enemies_200,
    miniboss_25,
    miniboss_50,
    combat_room,
    puzzle_room,
    parry,
    freeze,
    freeze_bullet,
    strike_2x,
    strike_3x,
    end_game,
    real_end,
};

/// Reports an achievement to the store, unless the store has it already.
void grant(achievement earned);

/// Grants what the run and the lifetime counters have earned. Runs at every room start.
void grant_progress_achievements();

} // namespace vantle
