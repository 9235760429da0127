/*
 * Checks which landing spots the hero is offered and whether a jump ends on the chosen one, turned
 * to its surface. Tests that change the box clear the old spots, have new ones laid and run some
 * frames before they look or jump. The second fixture sets up a jump whose timing matters to the
 * frame.
 */
#include "enemies/enemy_parent.h"
#include "player/hook_next.h"
#include "player/knife.h"
#include "player/mouse.h"
#include "player/player_hook.h"
#include "rooms/moving_platform.h"
#include "tests/player/arena.h"

namespace vantle {
namespace {

using aim = arena_test;

bool spot_at(point place) {
    // The nearest spot may be cells away, so only one exactly at the place counts.
    const auto* spot = nearest_landing_spot(place);
    return spot && spot->position() == place;
}

TEST_F(aim, every_device_lands_the_hero_where_it_points_turned_to_the_surface) {
    using device = hero_input::device;
    for (const auto used : {device::pad, device::mouse_and_keys, device::touch}) {
        hero_input input{*this, used};
        // The hero starts on the floor and ends there, and each target lies on another surface
        // than the last. The next device therefore begins from the same place.
        for (const auto& [spot, surface] : {std::pair{right_wall_spot, right_wall_angle},
                                            {ceiling_spot, ceiling_angle},
                                            {left_wall_spot, left_wall_angle},
                                            {floor_spot, floor_angle}}) {
            ASSERT_TRUE(input.jump_to(spot));
            EXPECT_EQ(hero().position(), spot) << static_cast<int>(used) << ' ' << surface;
            EXPECT_EQ(hero().angle, surface);
        }
        input.let_go();
    }
}

TEST_F(aim, a_hero_wedged_in_a_shaft_still_has_a_way_out) {
    // The block fills the box from top to bottom and leaves a shaft one cell wide, from x 160 to
    // 180.
    add_block({180, 120, 200, 220});
    ASSERT_EQ(count<player>(), 1);
    hero().move_to(left_wall_spot);
    hero().angle = left_wall_angle;
    hero().idle_time = 0;
    // Spots laid before the move would otherwise still be there to jump to.
    destroy_all<hook_next>();
    run(200);
    ASSERT_TRUE(pad.pass_turn());
    EXPECT_NE(hero().position(), left_wall_spot);
    EXPECT_FALSE(hero().overlapping<parent_solid>());
}

TEST_F(aim, a_jump_needs_an_aim) {
    pad.press_jump();
    EXPECT_FALSE(exists<player_hook>());
}

TEST_F(aim, spots_keep_off_the_heros_own_surface_mid_air_and_hidden_places) {
    add_block({240, 180, 260, 200});
    destroy_all<hook_next>();
    hero().lay_landing_spots();
    run(90);

    EXPECT_TRUE(spot_at(ceiling_spot));
    EXPECT_TRUE(spot_at({230, 190})) << "the block's near face";
    EXPECT_FALSE(spot_at({270, 170})) << "behind the block";
    EXPECT_FALSE(spot_at({250, 170})) << "on top of the block, facing away";
    EXPECT_FALSE(spot_at({190, 210})) << "the same floor";
    EXPECT_FALSE(spot_at({210, 170})) << "mid-air";
}

TEST_F(aim, the_foot_of_a_wall_takes_the_side_jump_upgrade) {
    EXPECT_FALSE(spot_at({170, 210}));
    game().side_jump = true;
    hero().lay_landing_spots();
    run(90);
    // The aim is at the wall's face, x 160, and the hero lands in the centre of the cell beside
    // it, x 170. That cell also touches the floor the hero stands on, which is why it has no spot
    // without the upgrade.
    ASSERT_TRUE(pad.jump_to({160, 210}));
    EXPECT_EQ(hero().position(), point(170, 210));
    EXPECT_EQ(hero().angle, left_wall_angle);
}

TEST_F(aim, spots_just_laid_in_blocks_and_mid_air_cannot_be_jumped_to) {
    // The wait varies so that the press meets the new spots at six different ages. The press need
    // not lead to a jump: the turn must end, and the hero must not be inside a solid.
    for (int wait = 1; wait <= 6; ++wait) {
        feed::set_pad_stick(0, along(hero().direction_to({220, 170})));
        hero().lay_landing_spots();
        run(wait);
        pad.press_jump();
        ASSERT_TRUE(pad.finish_turn()) << wait;
        EXPECT_FALSE(hero().overlapping<solid>()) << wait;
        pad.let_go();
    }
}

TEST_F(aim, a_moving_platform_neither_sheds_nor_swallows_the_hero_that_lands_on_it) {
    at_point<solid>({210, 110})->destroy(); // The ceiling would turn it back.
    for (const side way : {side::up, side::down}) {
        hero().move_to(floor_spot);
        hero().angle = floor_angle;
        // The hero lands on the underside, 30 below the platform's y. With side::down the platform
        // goes from 140 to 160 while the hero is on its way, so the hero must end at y 190.
        auto& lift = place<moving_platform>({.at = {200, 140}});
        destroy_all<hook_next>();
        hero().lay_landing_spots();
        run(10);
        lift.dir = way;
        ASSERT_TRUE(pad.jump_to({210, 170}));
        EXPECT_EQ(lift.y, 140 + 20 * step_y(way));
        EXPECT_EQ(hero().position(), point(210, lift.y + 30));
        lift.destroy();
        // The second pass places a new platform, so the endpoints of the first must not stay
        // behind.
        destroy_all<mov_endpoint>();
    }
}

/// A hero on a ledge, and two platforms that part on the next turn: the right one steps down, the
/// left one, a cell higher, steps up. On top of the right one lies a corner whose spot a hero on a
/// floor loses when the spot is eleven frames old: the second frame in which a jump may be pressed,
/// and the last in which that spot can be jumped to. The cursor waits on a ceiling spot beforehand.
struct parting_lifts : walled_box_test {
    // The centre of the cell above the right platform, whose top is at y 140, and beside the left
    // one. After a step of 20 down the hero must stand at y 150.
    static constexpr point on_top{250, 130};
    moving_platform* low = nullptr;
    moving_platform* high = nullptr;

    parting_lifts() : walled_box_test({160, 60, 340, 220}, {310, 170}) {
        add_block({300, 180, 320, 220});
        low = &place<moving_platform>({.at = {240, 140}});
        high = &place<moving_platform>({.at = {220, 120}});
        hero().angle = floor_angle;
        feed::set_pad_stick(0, along(hero().direction_to({270, 60})));
        hero().lay_landing_spots();
        run(120);
        low->dir = side::down;
        high->dir = side::up;
        // The old spots go and the rest starts again last, after the long wait, so the age of the
        // new spots can be counted from here.
        destroy_all<hook_next>();
        hero().idle_time = 0;
    }
};

TEST_F(parting_lifts, a_hero_that_lands_on_top_as_its_spot_goes_rides_the_platform_down) {
    ASSERT_TRUE(run_until([] { return hero().idle_time == player::new_turn_rest; }));
    // The stick points off the centre of the cell, yet the cursor must settle on the spot itself.
    feed::set_pad_stick(0, along(hero().direction_to({240, 123})));
    run();
    const auto& cursor = *first<mouse>();
    ASSERT_EQ(cursor.position(), on_top);
    // With the ceiling's angle still on the cursor, a hero that merely copied it would fail the
    // floor angle expected at the end.
    ASSERT_EQ(cursor.angle, ceiling_angle) << "the cursor has only just come from the ceiling";

    pad.press_jump();
    ASSERT_TRUE(exists<player_hook>());
    // The hook exists although its spot is already gone, so the rest of the jump has to work
    // without that spot.
    ASSERT_FALSE(spot_at(on_top)) << "the spot aimed at went in the frame of the jump";
    ASSERT_TRUE(pad.finish_turn()) << "the hero was left in mid-air";
    EXPECT_EQ(low->y, 160);
    EXPECT_EQ(hero().position(), point(250, 150));
    EXPECT_EQ(hero().angle, floor_angle);
}

TEST_F(aim, a_locked_throw_flies_at_the_enemy_and_not_along_the_stick) {
    // The enemy stands at 60 degrees and the stick points at 70, so a knife that flies at 60 took
    // its direction from the enemy.
    auto& foe = create<enemy_parent>(floor_spot + along(60, 70));
    foe.can_be_knifed = true;
    foe.distance_to_player = 70;
    foe.player_dirtome = 120;
    press(pad_button::rb);
    ASSERT_TRUE(pad.throw_toward(floor_spot + along(70, 70)));
    EXPECT_NEAR(first<knife>()->direction, 60, 0.01);
}

} // namespace
} // namespace vantle
