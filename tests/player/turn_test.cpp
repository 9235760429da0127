/*
 * Pins down the clock that a landing starts and what hangs on it. The rest count idle_time stays
 * at -1 while timer[turn_pulse] falls from 15 to 1, reads 0 once, and then climbs by one a frame.
 * New landing spots, the loss of invulnerability and the next jump each have their frame. The
 * tests land through pad, then step frame by frame or set the count directly.
 */
#include "player/hook_next.h"
#include "player/joystick_point_float.h"
#include "player/player_hook.h"
#include "screens/pause_menu.h"
#include "tests/player/arena.h"

namespace vantle {
namespace {

using turns = arena_test;

/// Notes the turn signals as any object made at the same time would see them.
struct witness : object<witness> {
    std::vector<std::pair<int, int>> seen; ///< The rest count and the turn pulse.

    void on_frame() override {
        const auto& hero = *first<player>();
        seen.emplace_back(hero.idle_time, rounded(hero.timer[turn_pulse]));
    }
};

TEST_F(turns, a_landing_gives_one_pulse_and_one_turn_end_even_to_things_older_than_the_jump) {
    // Made before the jump, so it is older than anything the jump creates.
    auto& watcher = create<witness>();
    ASSERT_TRUE(pad.jump_to(right_wall_spot));

    std::vector<std::pair<int, int>> expected;
    for (int pulse = 15; pulse > 0; --pulse) expected.emplace_back(-1, pulse);
    expected.emplace_back(0, 0);
    for (int rest = 1; rest <= 16; ++rest) expected.emplace_back(rest, -1);

    // Counts back from the newest record: 15 pulse frames, the zero and 16 rest frames make 32.
    // The record before them is the last of the flight.
    const auto contact = watcher.seen.end() - std::ssize(expected);
    EXPECT_EQ(std::vector(contact, watcher.seen.end()), expected);
    EXPECT_GT(contact[-1].first, 15);
    EXPECT_EQ(contact[-1], contact[-3]) << "the count stands still during the flight";
}

TEST_F(turns, spots_invulnerability_beam_and_the_next_jump_come_on_their_frames) {
    hero().iframe = 2;
    ASSERT_TRUE(pad.start_jump(right_wall_spot));
    // The hook vanishes at the landing, so the frames below are counted from there.
    run_until([] { return !exists<player_hook>(); });
    for (int frame = 1; frame <= 14; ++frame) {
        run();
        EXPECT_EQ(exists<hook_next>(), frame >= 6) << frame;
        EXPECT_EQ(hero().iframe, frame >= 11 ? 1 : 2) << frame;
        EXPECT_EQ(exists<mouse_will_collide>(), frame >= 13) << frame;
    }
    // On frame 14 a press is still refused; one frame later it starts a jump.
    pad.press_jump();
    EXPECT_FALSE(exists<player_hook>());
    run();
    pad.press_jump();
    EXPECT_TRUE(exists<player_hook>());
}

TEST_F(turns, a_menu_opened_on_a_milestone_does_not_repeat_it) {
    hero().iframe = 4;
    ASSERT_TRUE(pad.start_jump(right_wall_spot));
    run_until([] { return hero().idle_time == 6; });
    open_pause_menu();
    run(30);
    // Laying spots again on each of the 30 halted frames would leave at least 30 of them.
    EXPECT_LT(count<hook_next>(), 30);

    // Set with the menu still open, just before the count at which invulnerability would drop.
    hero().idle_time = 10;
    run(30);
    EXPECT_EQ(hero().iframe, 4);
}

TEST_F(turns, enemies_act_on_every_second_landing_only_under_the_two_moves_rule) {
    game().move_per_turn = 2;
    game().player_hp = 3;
    for (const int parity : {2, 1, 2}) {
        ASSERT_TRUE(pad.pass_turn());
        EXPECT_EQ(hero().is_turn, parity);
    }
    // Only the health changes here. At 4 the rule no longer applies, and each landing gives 1.
    game().player_hp = 4;
    for (int landing = 0; landing < 2; ++landing) {
        ASSERT_TRUE(pad.pass_turn());
        EXPECT_EQ(hero().is_turn, 1);
    }
}

TEST_F(turns, a_corner_does_not_hurry_the_clock) {
    hero().move_to({170, 210});
    const int before = hero().idle_time;
    // Touching floor and wall together must still add one a frame, not two.
    run(10);
    EXPECT_EQ(hero().idle_time, before + 10);
    EXPECT_EQ(hero().land_direction, side::down);
}

} // namespace
} // namespace vantle
