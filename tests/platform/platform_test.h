#pragma once

#include "assets.h"
#include "platform/input_feed.h"
#include "platform/platform.h"
#include "tools/playtest/headless_game.h"

#include <gtest/gtest.h>

namespace vantle {

/// The platform with the game's assets but no game: no controller and no room.
struct platform_test : testing::Test {
    headless_game session{{.start = nullptr}};

    void run(int frames = 1) { session.run(frames); }
};

} // namespace vantle
