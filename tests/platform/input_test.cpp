/*
 * Feeds key, mouse and pad events between frames and reads the state back after each one. Events
 * that arrive together must be spread over several frames, so that none is lost.
 */
#include "tests/platform/platform_test.h"

namespace vantle {
namespace {

using input = platform_test;

TEST_F(input, two_presses_between_frames_both_arrive) {
    for (const bool down : {true, false, true, false}) feed::set_key(key::f, down);
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        run();
        presses += key_pressed(key::f);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(key_held(key::f));
}

TEST_F(input, a_flick_between_frames_shows_where_it_began_and_ended) {
    feed::move_mouse({10, 10});
    feed::set_mouse_button(mouse_button::left, true);
    feed::move_mouse({20, 10});
    feed::move_mouse({60, 10});
    feed::set_mouse_button(mouse_button::left, false);
    // The press shows where it happened, the stop at 20 is passed over, and the release waits
    // until the frame after the last move.
    for (const auto& [held, x] : {std::pair{true, 10}, {true, 60}, {false, 60}}) {
        run();
        EXPECT_EQ(touch_held(0), held);
        EXPECT_EQ(touch_position(0).x, x);
    }
}

TEST_F(input, a_pad_pulled_out_leaves_nothing_held) {
    feed::connect_pad(10, "pad");
    set_pad_dead_zone(10, 0.45);
    feed::set_pad_button(10, pad_button::x, true);
    // This tilt is about 0.42 long, under the dead zone of 0.45, so it reads as zero.
    feed::set_pad_stick(10, {0.3, 0.3});
    run();
    EXPECT_TRUE(pad_held(10, pad_button::x));
    EXPECT_EQ(pad_stick(10), point{});
    feed::set_pad_stick(10, {1, 0});
    feed::disconnect_pad(10);
    run();
    EXPECT_FALSE(pad_held(10, pad_button::x));
    EXPECT_EQ(pad_stick(10), point{});
    // A number that no pad has must read as not held.
    EXPECT_FALSE(pad_held(-4, pad_button::x));
}

} // namespace
} // namespace vantle
