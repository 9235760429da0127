#pragma once

namespace vantle {

inline constexpr int last_world = 4;

/// What outlives a run, and through the save file the program.
struct lifetime_progress {
    static constexpr int max_shards = 36;
    static constexpr int shards_per_bonus = 3;

    int runs = 0; ///< Runs ended by a final death; 0 is the run with the tutorial.
    int max_world_reached = 1;
    bool bad_ending = false;  ///< The game was finished once: the second loop is on.
    bool good_ending = false; ///< The second loop was finished too.
    bool game_beated = false; ///< Only carried through the save file.
    bool tutorial_played = false;
    bool tutorial_chronosphere_played = false;
    bool cronobolha_used = false; ///< A slow bubble has been cast.
    int minions_defeated = 0;
    int minibosses_defeated = 0;

    // Permanent bonuses.
    int meta_hp = 0;
    int meta_jump_range = 0;
    int meta_knifes = 0;
    int meta_slow_bubbles = 0;

    // Shards waiting to become a bonus.
    int hp_shards = 0;
    int jump_shards = 0;
    int knifes_shards = 0;
    int slow_shards = 0;

    // Shards ever taken.
    int hp_shards_collected = 0;
    int jump_shards_collected = 0;
    int knifes_shards_collected = 0;
    int slow_shards_collected = 0;
    bool any_shard_collected = false;
    int total_shard_collected = 0; ///< As of the room's start; not saved.
};

} // namespace vantle
