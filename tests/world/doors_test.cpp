/*
 * Drives the hero through the doors of a room with a simulated pad and checks where he comes out.
 * The tests first give the map cells beside the current one a room and a status, then let leave_by
 * do the travelling, and last compare the current room, the door under the hero and the state of
 * the cells. A cell has to be prepared before the exit that reads it. The last two tests also
 * cover the portal that appears in a boss room.
 */
#include "assets.h"
#include "platform/audio.h"
#include "screens/screenshake.h"
#include "tests/world/pad_player.h"
#include "tools/playtest/bot/tactics.h"
#include "world/room_pools.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

struct doors : pad_player {
    static void put_cleared_room(side toward, room_id room) {
        put_room_beside(toward, room).status = cell_status::resolved;
    }
    // Indexed by side, so two snapshots can be compared whatever order the doors are listed in.
    static per_side<point> door_places() {
        per_side<point> places;
        for (const auto& each : all<exit_sides>()) places[each.side] = each.position();
        return places;
    }
};

TEST_F(doors, each_leads_to_the_opposite_one_and_stays_where_it_was) {
    start_in_world(1);
    // Four different rooms, so a door that led to the wrong neighbour would show in
    // current_room().
    const per_side<room_id> beyond{{room_1_4, room_2_4, room_3_4, room_4_4}};
    for (const side wall : all_sides) put_cleared_room(wall, beyond[wall]);
    run(200);
    // Taken once before the first exit and compared after each round trip, so a small drift that
    // adds up over the four trips would show too.
    const auto places = door_places();

    for (const side wall : all_sides) {
        SCOPED_TRACE(name_of(wall));
        ASSERT_TRUE(leave_by(wall));
        EXPECT_EQ(current_room(), beyond[wall]);
        EXPECT_TRUE(hero().overlaps(*door(opposite(wall))));

        ASSERT_TRUE(leave_by(opposite(wall)));
        EXPECT_EQ(current_room(), room_hub);
        EXPECT_TRUE(hero().overlaps(*door(wall)));
        EXPECT_EQ(door_places().values, places.values);
    }
}

TEST_F(doors, one_toward_a_place_left_without_a_room_still_leads_into_a_room_of_the_world) {
    for (const bool pool_dry : {false, true}) {
        SCOPED_TRACE(pool_dry ? "the pool has run dry" : "the pool has rooms left");
        start_afresh();
        plug_pad();
        start_in_world(1);
        auto& beyond = put_room_beside(side::right, room_1_4);
        // put_room_beside needs a room, so the cell gets one and loses it again. The exit itself
        // then has to fill the reference in.
        beyond.room_ref.reset();
        beyond.status = cell_status::resolved;
        if (pool_dry) game().normal_rooms.clear();
        ASSERT_TRUE(leave_by(side::right));
        ASSERT_TRUE(beyond.room_ref);
        EXPECT_EQ(current_room(), *beyond.room_ref);
        // Checked against the world's full list, because normal_rooms has been emptied in the
        // second pass.
        EXPECT_EQ(std::ranges::count(ordinary_rooms_of(1), current_room()), 1);
        EXPECT_TRUE(leave_by(side::left));
        EXPECT_EQ(current_room(), room_hub);
    }
}

TEST_F(doors, stay_shut_while_enemies_live) {
    start_in_room(room_1_4);
    run(400);
    press(pad_button::a);
    run(60);
    EXPECT_EQ(current_room(), room_1_4);
    EXPECT_EQ(this_cell().status, cell_status::visited);
}

TEST_F(doors, a_saved_spot_that_no_longer_fits_still_lets_the_hero_in) {
    step_into_room(*session, room_1_4, side::left);
    // Set after the step into the room but before the hero has arrived, so his arrival has to cope
    // with a spot left of the room's origin.
    this_cell().doors[side::left] = point{-100, 90};
    await_hero(*session);
    EXPECT_TRUE(hero().overlaps(*door(side::left)));
}

TEST_F(doors, one_lost_late_in_a_visit_comes_back_and_leaves_the_hero_alone) {
    start_in_cleared_room(room_1_4, side::left);
    run(600);
    door(side::left)->destroy();
    // run_until gives up after 100 frames, so false means that the hero stayed visible throughout.
    // leave_by then waits for a ready door on that side, which shows that the lost one has been
    // replaced.
    EXPECT_FALSE(run_until([] { return !hero().visible; }, 100));
    EXPECT_TRUE(leave_by(side::left));
}

TEST_F(doors, world_boss_refuses_then_admits_and_its_portal_leads_to_the_next_world) {
    start_in_world(1);
    put_cleared_room(side::right, room_big_boss_1);
    run(100);
    // Uses reach and a separate press, since leave_by would report failure when the room does not
    // change, and here the refusal is what the test wants.
    ASSERT_TRUE(reach(*door(side::right)));
    run(30);
    press(pad_button::a);
    EXPECT_TRUE(is_playing(snd_door_locked));
    EXPECT_TRUE(exists<screenshake>());
    run(60);
    ASSERT_EQ(current_room(), room_hub);

    game().bosses_defeated = 1;
    // The world's three layers run on from its ordinary rooms.
    for (const sound_id layer : {msc_main, msc_main_no_enemies, msc_miniboss}) loop_sound(layer);
    ASSERT_TRUE(leave_by(side::right));
    ASSERT_EQ(current_room(), room_big_boss_1);

    ASSERT_TRUE(run_until([] { return exists<world_exit>(); }));
    run(200);
    pilot hands{*session};
    tactics moves{hands};
    // The portal is looked for after the wait, as it may go while the hero gets ready and
    // dive_into needs one to aim at.
    while (moves.turns() < 30 && hands.wait_until(hero_is_ready, 200) && exists<world_exit>())
        moves.dive_into(*first<world_exit>());
    ASSERT_TRUE(run_until([] { return current_room() == room_hub_world_1; }));
    await_hero(*session);
    EXPECT_EQ(game().bosses_defeated, 0);
    EXPECT_EQ(this_cell().room_ref, room_hub_world_1);
    // The portal fades out and stops the two layers that can be heard. The miniboss layer, silent
    // since the boss room, plays on unheard like any layer left at nothing.
    EXPECT_FALSE(is_playing(msc_main) || is_playing(msc_main_no_enemies));
    EXPECT_TRUE(is_playing(msc_miniboss));
    EXPECT_EQ(sound_gain(msc_miniboss), 0);
    EXPECT_TRUE(leave_by(side::left));
}

TEST_F(doors, brushing_the_portal_neither_locks_the_map_nor_throws_the_world_away) {
    start_in_cleared_room(room_big_boss_1);
    ASSERT_TRUE(run_until([] { return exists<world_exit>(); }));
    run(200);
    const point stood = hero().position();
    // The hero is put there and back by hand, one frame each. Contact must raise the warping flag
    // and the next frame without contact must drop it again.
    hero().move_to(first<world_exit>()->position());
    run();
    EXPECT_TRUE(game().player_is_warping);
    hero().move_to(stood);
    run();
    EXPECT_FALSE(game().player_is_warping);
    EXPECT_TRUE(game().rooms_created);
}

} // namespace
} // namespace vantle
