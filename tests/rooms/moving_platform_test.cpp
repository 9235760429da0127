/*
 * Checks how a platform moves with the hero's turns, what it carries and how it holds up the
 * clock. The lift fixture builds a shaft and triggers turns through the hero's timer, so no jump
 * is needed; the last test uses a real room and real turns.
 */
#include "rooms/moving_platform.h"

#include "enemies/bullet.h"
#include "player/player.h"
#include "player/touch_stick.h"
#include "tests/rooms/stage.h"
#include "tests/support/hero_input.h"
#include "tests/support/world_test.h"

namespace vantle {
namespace {

/// A platform on its way up a shaft, with three free cells above it and four below.
struct lift : stage_test {
    // Both pointers are null until build_with_hero_at has run, so each test calls that first.
    moving_platform* platform = nullptr;
    player* hero = nullptr;

    void build_with_hero_at(point at) {
        block(100, 20, 8, 1);
        block(100, 200, 8, 1);
        platform = &block<moving_platform>(160, 100, 2, 1);
        platform->dir = side::up;
        game().this_biome_time = 1000; // no arrival portal
        create<mobile_stick>();
        hero = &create<player>(at);
        run(120);
    }
    void take_turn() {
        // A short pulse stands in for a landing, and 20 frames are enough for the platform to
        // finish its move.
        hero->timer[turn_pulse] = 2;
        run(20);
    }
};

TEST_F(lift, carries_its_rider_one_cell_a_turn_and_turns_two_cells_from_each_end) {
    build_with_hero_at({170, 90});
    // The shaft is open from y 40 to 200. At 80 the platform's top is 40 pixels from the ceiling,
    // and at 140 its bottom, at 160, is as far from the floor, so it turns there.
    for (const double expected : {80, 100, 120, 140, 120}) {
        take_turn();
        EXPECT_EQ(platform->y, expected);
        EXPECT_EQ(hero->y, expected - 10);
        EXPECT_EQ(platform->edges[3]->position(), point(140, expected - 20));
    }
}

TEST_F(lift, leaves_a_bystander_behind_but_makes_the_turn_wait) {
    build_with_hero_at({130, 190});
    const int rested = hero->idle_time;
    take_turn();
    EXPECT_EQ(hero->position(), point(130, 190));
    // Of the 20 frames the rest count gains only 9, because it waits 11 for the platform.
    EXPECT_EQ(hero->idle_time, rested + 20 - 11);
}

TEST_F(lift, stands_still_while_the_arrow_keys_work_the_camera_or_a_menu) {
    build_with_hero_at({170, 90});
    play("key c down\nkey right down\nwait 5\nkey right up\nwait 1\nkey right down\nwait 20");
    EXPECT_EQ(platform->y, 100);
}

using room_with_a_lift = world_test;

TEST_F(room_with_a_lift, gives_bullets_no_longer_a_turn_than_any_other) {
    const auto flight_in_a_turn = [this] {
        // Far outside the room, where nothing can stop the bullet.
        auto& shot = create<bullet>({-200, -200});
        shot.type = bullet_type::pistol;
        run(120);
        const double from = shot.x;
        EXPECT_TRUE(hero_input{*this}.pass_turn());
        run(60);
        return shot.x - from;
    };
    start_in_cleared_room(room_13_4);
    ASSERT_TRUE(exists<moving_platform>());
    const double with_lift = flight_in_a_turn();
    destroy_all<moving_platform>();
    EXPECT_NEAR(with_lift, flight_in_a_turn(), 1);
}

} // namespace
} // namespace vantle
