#pragma once

#include "tools/playtest/headless_game.h"

namespace vantle {

/// The verb `sheets`: contact sheets of all sprites, all rooms and every screen in every language.
int run_sheets(const run_options& options, const std::filesystem::path& folder);

} // namespace vantle
