#pragma once

#include "assets.h"
#include "core/game_system.h"
#include "platform/input_feed.h"
#include "platform/platform.h"
#include "tools/playtest/headless_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

namespace vantle {

/// The real game, started afresh for each test with an empty save folder, in the logo room.
struct game_test : testing::Test {
    temporary_folder home;
    std::optional<headless_game> session;

    game_test() { relaunch(); }

    /// Quits and starts the program again; the save folder stays.
    void relaunch(run_options options = {});
    /// The same with the save folder emptied.
    void start_afresh(std::uint64_t seed = 1);

    void run(int frames = 1) { session->run(frames); }
    /// Runs until `done`; false if that takes more than `limit` frames.
    bool run_until(const std::function<bool()>& done, int limit = 3000);
    void enter(room_id room) { session->enter(room); }
    /// Lines of a playtest script.
    void play(std::string_view script);

    // Each runs one frame with the button down; the release reaches the next frame.
    void press(key which);
    void press(pad_button which);
    /// Into slot 0, and runs until the game has found it.
    void plug_pad();

    /// Runs one frame with pixels.
    const bitmap& draw();
    /// Runs a frame and counts the pixels of one colour in a part of the room.
    int pixels_of(colour wanted, const rect& area);
    bool logged(std::string_view words);
};

} // namespace vantle
