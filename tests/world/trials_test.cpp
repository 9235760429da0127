/*
 * Plays through puzzle, combat, miniboss and altar rooms and checks what they pay and that a
 * return finds them spent. A puzzle or combat room is found by the object it contains, solved by
 * jumping or fighting, and judged by its rewards and the status of its cell. The reward is then
 * destroyed and the hero goes out by the left door and back by the right.
 */
#include "bosses/boss_object.h"
#include "enemies/enemy.h"
#include "platform/store.h"
#include "tests/world/pad_player.h"
#include "tools/playtest/bot/tactics.h"
#include "upgrades/meta_upgrade.h"
#include "upgrades/upgrade_get.h"
#include "world/button.h"
#include "world/combat_trigger.h"
#include "world/prize.h"

namespace vantle {
namespace {

struct trials : pad_player {
    /// The first room of the pool that holds a `T`.
    template <class T>
    void start_in_room_with() {
        // Tries room_p1, room_p2 and so on until one contains a T. The call to value() ends the
        // search if the numbers run out first.
        for (int number = 1; !exists<T>(); ++number)
            step_into_room(*session, find_room("room_p" + std::to_string(number)).value());
        await_hero(*session);
    }

    // A failed assertion here leaves only this helper; the calling test goes on.
    void leave_and_return() {
        ASSERT_TRUE(leave_by(side::left));
        ASSERT_TRUE(leave_by(side::right));
    }
    // Has to come before the trip, as enemies in the neighbouring room would keep its doors shut.
    void clear_the_way_back() { this_cell().neighbour(side::left)->status = cell_status::resolved; }
};

TEST_F(trials, a_button_springs_back_after_its_turns_but_not_under_the_hero) {
    start_in_cleared_room(room_1_4);
    run(60);
    jump_toward(room_centre);
    auto& floor_button = create<button>(hero().position());
    floor_button.max_turns = 3;
    floor_button.press();
    // The button's turns must not count while the hero stands on it, so turn is still 0 after
    // these frames.
    floor_button.timer[button::throw_timer] = 4;
    run(10);
    EXPECT_EQ(floor_button.turn, 0);

    floor_button.move_to({0, 0});
    // With max_turns at 3 the button stays down after the first and second move and springs back
    // at the third.
    for (const int still_down : {1, 1, 0}) {
        const point from = hero().position();
        while (hero().position() == from) jump_toward(room_centre);
        EXPECT_EQ(game().buttons_pressed, still_down);
    }
}

TEST_F(trials, a_solved_puzzle_pays_a_shard_once) {
    start_in_room_with<prize>();
    for (int leg = 0; leg < 60 && exists<prize>(); ++leg) {
        const button* next = nullptr;
        for (const auto& each : all<button>())
            if (!each.pushed && (!next || hero().distance_to(each) < hero().distance_to(*next)))
                next = &each;
        // With no button left to press, the prize may still be waiting for the room's clock, so a
        // long wait follows. A failed reach is ignored, since the next leg picks the nearest
        // button afresh.
        if (!next)
            run(600);
        else
            std::ignore = reach(*next);
    }
    ASSERT_FALSE(exists<prize>());
    EXPECT_TRUE(store::has_achievement("PUZZLE_ROOM"));
    EXPECT_EQ(count<meta_upgrade>(), 1);
    EXPECT_EQ(this_cell().status, cell_status::resolved);

    // Removed so that a shard found after the return could only be a second payment.
    destroy_all<meta_upgrade>();
    clear_the_way_back();
    leave_and_return();
    EXPECT_FALSE(exists<prize>() || exists<button>() || exists<meta_upgrade>());
}

TEST_F(trials, with_every_shard_owned_the_prize_is_an_offer_and_never_comes_early) {
    start_in_room_with<prize>();
    game().total_shard_collected = game().max_shards;
    for (auto& each : all<button>()) each.press();
    ASSERT_TRUE(run_until([] { return !exists<prize>(); }));
    // The buttons were pressed at once, yet the prize held back until this frame.
    EXPECT_EQ(game().room_time, 601);
    EXPECT_EQ(count<upgrade_get>(), 1);
    EXPECT_FALSE(exists<meta_upgrade>());
}

TEST_F(trials, a_combat_room_waits_for_its_pedestal_and_pays_when_the_wave_is_beaten) {
    start_in_room_with<combat_trigger>();
    ASSERT_TRUE(reach(*first<combat_trigger>()));
    // Standing on the pedestal for 600 frames brings no enemies; the wave starts only after the
    // button press below.
    run(600);
    ASSERT_FALSE(exists<enemy>());
    press(pad_button::b);
    ASSERT_TRUE(run_until([] { return exists<enemy>(); }, 300));

    pilot hands{*session};
    tactics fighter{hands};
    for (int turn = 0; turn < 300 && exists<combat_trigger>(); ++turn) {
        // Refilled each turn, because the test is about the payment and not about surviving the
        // fight.
        game().player_hp = game().player_max_hp;
        ASSERT_TRUE(hands.wait_until(hero_is_ready, 600));
        // Gathered anew each turn, as enemies may have died or appeared since the last one.
        std::vector<instance*> foes;
        for (auto& foe : all<enemy>()) foes.push_back(&foe);
        if (foes.empty())
            fighter.approach(*door(side::left));
        else
            fighter.attack(foes);
    }
    ASSERT_FALSE(exists<combat_trigger>());
    EXPECT_TRUE(store::has_achievement("COMBAT_ROOM"));
    EXPECT_EQ(count<meta_upgrade>(), 1);
    EXPECT_EQ(this_cell().status, cell_status::resolved);

    destroy_all<meta_upgrade>();
    clear_the_way_back();
    leave_and_return();
    EXPECT_FALSE(exists<combat_trigger>());
}

TEST_F(trials, a_beaten_miniboss_and_a_used_altar_give_nothing_again) {
    start_in_cleared_room(room_boss_a1);
    run(200);
    EXPECT_FALSE(exists<boss_object>());
    // Entering a room set up as cleared must not add to the count of beaten bosses.
    EXPECT_EQ(game().bosses_defeated, 0);

    start_in_room(room_upgrade_get);
    ASSERT_TRUE(exists<upgrade_get>());
    // Destroying the offer stands in for taking it, and the altar must then be empty on the
    // return.
    destroy_all<upgrade_get>();
    leave_and_return();
    EXPECT_FALSE(exists<upgrade_get>());
}

} // namespace
} // namespace vantle
