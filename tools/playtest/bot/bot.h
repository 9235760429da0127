#pragma once

#include "tools/playtest/headless_game.h"

#include <filesystem>

namespace vantle {

enum class bot_goal { world2, ending, true_ending };

struct bot_options {
    bot_goal goal = bot_goal::true_ending;
    std::filesystem::path record;
    std::filesystem::path shots;
    bool verbose = false;
};

/// The verb `bot`: plays from program start by a pad alone. It reads the game's state and tries
/// moves ahead on copies of the process, but never writes the state.
int run_bot(const run_options& options, const bot_options& wishes);

} // namespace vantle
