/*
 * Follows a sword from the hand to a knife in the air and on to a knife_get that can be taken
 * back, with hero().knifes as the number in hand. Landings drive much of this, so the tests throw,
 * let turns pass and then see which form exists. The rest covers what changes a throw: shields,
 * buttons, the glass sword, combos and bubbles.
 */
#include "enemies/shield.h"
#include "player/knife_get.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "tests/player/arena.h"
#include "world/button.h"

namespace vantle {
namespace {

struct sword : arena_test {
    /// Goes back and forth between the floor and the left wall, clear of the box's right half.
    void shuttle() {
        // The angle tells which end the hero is at, so each call makes one landing, and repeated
        // calls count turns.
        const bool on_floor = hero().angle == floor_angle;
        ASSERT_TRUE(pad.jump_to(on_floor ? point{160, 190} : point{190, 220}));
    }

    knife_get& stick_in_right_wall() {
        hero().move_to({230, 210});
        // EXPECT is used because ASSERT returns without a value, which a function with a result
        // does not allow.
        EXPECT_TRUE(pad.throw_toward({280, 190}));
        EXPECT_TRUE(run_until([] { return exists<knife_get>(); }, 40));
        return *first<knife_get>();
    }
};

TEST_F(sword, it_hangs_in_the_air_until_the_next_landing_and_then_drops) {
    ASSERT_TRUE(pad.throw_toward({280, 140}));
    EXPECT_EQ(hero().knifes, 0);
    EXPECT_EQ(hero().timer[turn_pulse], timer_idle);
    run(90);
    ASSERT_TRUE(exists<knife>());
    // A step of 22 from the hero, two frames at 6, and a coast of 34.
    EXPECT_NEAR(distance(first<knife>()->position(), floor_spot), 68, 0.1);

    shuttle();
    EXPECT_FALSE(exists<knife>());
    EXPECT_EQ(count<knife_get>(), 1);
}

TEST_F(sword, it_sticks_waits_seven_turns_and_comes_home) {
    auto& stuck = stick_in_right_wall();
    run(60);
    EXPECT_TRUE(stuck.on_wall);
    const point place = stuck.position();
    for (int turn = 1; turn <= 6; ++turn) {
        shuttle();
        EXPECT_LT(distance(stuck.position(), place), 2) << turn;
    }
    // Six landings left it in place. The seventh sends it off, about 73 away after 60 frames, and
    // it takes one more to bring it home.
    shuttle();
    run(60);
    EXPECT_NEAR(distance(stuck.position(), place), 73, 3);
    shuttle();
    run(60);
    EXPECT_FALSE(exists<knife_get>());
    EXPECT_EQ(hero().knifes, 1);
}

TEST_F(sword, a_jump_to_where_it_sticks_takes_it_back_with_a_hit_stop) {
    const point place = stick_in_right_wall().position();
    // The jump is only started, since the sword is taken and the slowmotion has to be seen before
    // the turn is over.
    ASSERT_TRUE(pad.start_jump(place));
    ASSERT_TRUE(run_until([] { return hero().knifes == 1; }, 100));
    EXPECT_TRUE(exists<slowmotion>());
}

TEST_F(sword, no_throw_into_the_floor_or_from_an_empty_hand) {
    // The target lies below the floor the hero stands on. The refused throw must not use up the
    // sword.
    EXPECT_FALSE(pad.throw_toward({220, 240}));
    EXPECT_EQ(hero().knifes, 1);
    EXPECT_TRUE(pad.throw_toward(ceiling_spot));
    EXPECT_FALSE(pad.throw_toward(ceiling_spot));
    EXPECT_EQ(hero().knifes, 0);
}

TEST_F(sword, a_shield_stops_it_unless_it_pierces_but_a_button_always_does) {
    const point in_the_way = floor_spot + along(45, 55);
    // Each call starts with one sword in hand and none lying about, and throws it through the
    // point where the obstacle stands, 55 away.
    const auto lying_swords_after_throw = [this] {
        destroy_all<knife>();
        destroy_all<knife_get>();
        hero().knifes = 1;
        EXPECT_TRUE(pad.throw_toward(floor_spot + along(45, 80)));
        run(40);
        return count<knife_get>();
    };
    for (const bool pierces : {false, true}) {
        game().pierce_knife = pierces;
        create<shield>(in_the_way);
        // A stopped sword lies there to be picked up, while a piercing one breaks the shield and
        // is not yet lying anywhere after 40 frames.
        EXPECT_EQ(lying_swords_after_throw(), pierces ? 0 : 1);
        EXPECT_FALSE(exists<shield>());

        auto& plate = create<button>(in_the_way);
        EXPECT_EQ(lying_swords_after_throw(), 1);
        EXPECT_TRUE(plate.pushed);
        // The next shield goes in the same place, so the button must be out of the way.
        plate.destroy();
    }
}

TEST_F(sword, the_glass_one_leaves_last_and_breaks_on_its_third_wall) {
    game().glass_sword = true;
    game().max_knifes = hero().knifes = 2;
    EXPECT_EQ(stick_in_right_wall().type, sword_type::normal);
    // The flag is checked at the start of each round, so two walls must leave the glass sword
    // whole.
    for (int use = 1; use <= 3; ++use) {
        EXPECT_TRUE(game().glass_sword);
        destroy_all<knife_get>();
        hero().knifes = 1;
        EXPECT_EQ(stick_in_right_wall().type, sword_type::glass);
    }
    // The third wall still yields a knife_get to look at, and the break shows a frame later.
    run();
    EXPECT_FALSE(game().glass_sword);
    EXPECT_EQ(game().max_knifes, 1);
    EXPECT_FALSE(exists<knife_get>());
}

TEST_F(sword, the_steel_one_taken_back_while_the_glass_one_lies_out_stays_steel) {
    game().glass_sword = true;
    game().max_knifes = hero().knifes = 2;
    const point steel_lies = stick_in_right_wall().position();
    ASSERT_TRUE(pad.throw_toward(ceiling_spot));
    ASSERT_EQ(first<knife>()->type, sword_type::glass);
    ASSERT_TRUE(pad.start_jump(steel_lies));
    ASSERT_TRUE(run_until([] { return hero().knifes == 1; }, 100));
    ASSERT_TRUE(pad.finish_turn());

    // One sword is in hand with the glass flag still set, just as when the glass one was thrown in
    // the test above. The type therefore cannot follow from the count alone.
    ASSERT_TRUE(pad.throw_toward(floor_spot + along(45, 80)));
    EXPECT_EQ(first<knife>()->type, sword_type::normal);
}

TEST_F(sword, a_combos_ghosts_leave_nothing_to_pick_up) {
    game().combo_land_sword = true;
    game().combo_counter = 5;
    ASSERT_TRUE(pad.start_jump(right_wall_spot));
    ASSERT_TRUE(run_until([] { return exists<knife>(); }, 60));
    EXPECT_EQ(count<knife>(), 3);
    // With the counter at zero, the landings that follow make no new ghosts.
    game().combo_counter = 0;
    ASSERT_TRUE(pad.finish_turn() && pad.pass_turn());
    EXPECT_FALSE(exists<knife>() || exists<knife_get>());
}

TEST_F(sword, a_throw_costs_a_bubble_a_turn_unless_throws_are_free) {
    // The bubble lies far outside the box, where it freezes neither hero nor sword. It serves both
    // rounds, the free throw first, so its count goes from 0 to 1.
    auto& bubble = create<slow_collider>({400, 40});
    for (const bool costs : {false, true}) {
        game().throw_cost_turn = costs;
        hero().knifes = 1;
        ASSERT_TRUE(pad.throw_toward(ceiling_spot));
        run();
        EXPECT_EQ(bubble.slow_turn, costs ? 1 : 0);
    }
}

} // namespace
} // namespace vantle
