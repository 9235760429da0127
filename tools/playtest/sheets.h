#pragma once

#include "tools/playtest/headless_game.h"

#include <optional>

namespace vantle {

enum class sheet_kind { sprites, rooms, screens };

/// The verb `sheets`: contact sheets of all sprites, all rooms and every screen in every language.
int run_sheets(const run_options& options, const std::filesystem::path& folder,
               std::optional<sheet_kind> only);

} // namespace vantle
