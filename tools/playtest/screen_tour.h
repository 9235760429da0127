#pragma once

#include "tools/playtest/headless_game.h"

#include <functional>
#include <string_view>

namespace vantle {

using screen_viewer = std::function<void(std::string_view name, const bitmap& screen)>;

/// Stages every screen, menu and popup in one language and hands each picture to `view`.
void tour_screens(const run_options& options, int language, const screen_viewer& view);

} // namespace vantle
