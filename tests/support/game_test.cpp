/*
 * Drives a headless game for the tests: it owns the session, replaces it on a relaunch and feeds
 * it keys, pad buttons and scripts. Input is set first and takes effect in the frames run after
 * it, so the order of feeding and running matters throughout.
 */
#include "tests/support/game_test.h"

#include "screens/layout.h"
#include "tools/playtest/script.h"

#include <iostream>

namespace vantle {

void game_test::relaunch(run_options options) {
    if (session) session->host().end();
    // The old game is gone before a new one opens the same save folder.
    session.reset();
    options.home = home.path();
    session.emplace(options);
}

void game_test::start_afresh(std::uint64_t seed) {
    // The folder is emptied with no game running on it. relaunch then finds no session to end.
    session.reset();
    for (const auto& file : std::filesystem::directory_iterator{home.path()}) remove_all(file);
    relaunch({.seed = seed});
}

bool game_test::run_until(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame and once more at the end, so a limit of 0 merely
    // asks, and success in the very last frame still counts.
    for (; limit > 0 && !done(); --limit) run();
    return done();
}

void game_test::play(std::string_view script) {
    play_script(*session, script, "script", std::cout);
}

void game_test::press(key which) {
    feed::set_key(which, true);
    run();
    feed::set_key(which, false);
}

void game_test::press(pad_button which) {
    plug_pad();
    feed::set_pad_button(0, which, true);
    run();
    feed::set_pad_button(0, which, false);
}

void game_test::plug_pad() {
    if (pad_connected(0)) return;
    feed::connect_pad(0, "XInput STANDARD GAMEPAD");
    run(pad_slots + 1); // The controller looks at one slot a frame.
}

const bitmap& game_test::draw() {
    session->run(1, true);
    return session->screen();
}

int game_test::pixels_of(colour wanted, const rect& area) {
    remove_layer("Effect_1"); // It would posterise the colour away.
    const bitmap& screen = draw();
    int found = 0;
    // Screen pixel (0, 0) shows the room point at the left top of visible_area, so that offset is
    // added before asking `area`. The mask drops the top byte, which is no part of the colour.
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            found += area.contains({x + visible_area.left, y + visible_area.top}) &&
                     static_cast<colour>(screen.row(y)[x] & 0xffffff) == wanted;
    return found;
}

bool game_test::logged(std::string_view words) {
    return std::ranges::any_of(session->machine().log_lines, [words](const std::string& line) {
        return line.find(words) != std::string::npos;
    });
}

} // namespace vantle
