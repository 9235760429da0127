/*
 * Checks the geometry that the game rests on, with two plain 20 px shapes and a path grid.
 * Touching edges do not count as overlap, turned shapes are tested as they lie, and walkers on a
 * path keep their pace round corners.
 */
#include "tests/platform/platform_test.h"

namespace vantle {
namespace {

struct block : object<block> {
    void on_create() override { sprite = spr_solid_stretch; } // 20 by 20 from its corner.
};
struct spot : object<spot> {
    void on_create() override { sprite = spr_hook_next_20x; } // 20 by 20 round its centre.
};

using collision = platform_test;

TEST_F(collision, touching_a_block_is_not_being_inside_it) {
    place<block>({.at = {100, 100}, .xscale = 3});
    auto& above = create<spot>({130, 90});
    for (const double angle : {0, 90, 180, 270}) {
        above.angle = angle;
        EXPECT_FALSE(above.overlapping<block>()) << angle;
        EXPECT_TRUE(above.overlapping<block>({0, 1})) << angle;
    }
    EXPECT_EQ(above.distance_to(*first<block>()), 0);
    // The spot reaches from (120, 80) to (140, 100), so the point is 30 px to the side and 40 px
    // above: a distance of 50 from the edge, not from the centre.
    EXPECT_EQ(above.distance_to(point{170, 40}), 50);
}

TEST_F(collision, a_turned_mask_hits_with_its_shape_not_its_box) {
    // A bar of 100 by 4 px that rises to the right, as y grows downwards. Its bounding box reaches
    // about 35 px each way and takes in the block's corner, which the bar itself misses until it
    // is turned the other way.
    auto& beam = place<spot>({.at = {100, 100}, .xscale = 5, .yscale = 0.2, .angle = 45});
    EXPECT_TRUE(covers(beam, {130, 70}));
    EXPECT_FALSE(covers(beam, {130, 130}));
    create<block>({115, 115});
    EXPECT_FALSE(beam.overlapping<block>());
    beam.angle = -45;
    EXPECT_TRUE(beam.overlapping<block>());
}

TEST_F(collision, sight_is_blocked_only_by_passing_through) {
    create<block>({100, 100});
    EXPECT_TRUE(on_line<block>({90, 110}, {130, 110}));
    EXPECT_TRUE(on_line<block>({105, 105}, {106, 106}));
    EXPECT_FALSE(on_line<block>({90, 100}, {130, 100}));
    // This line only touches the corner at (100, 100). The circles below measure to the corner at
    // (120, 120), which is 14.14 px away, so a radius of 15 reaches it and 14 does not.
    EXPECT_FALSE(on_line<block>({90, 110}, {110, 90}));
    EXPECT_TRUE(in_circle<block>({130, 130}, 15));
    EXPECT_FALSE(in_circle<block>({130, 130}, 14));
}

TEST_F(collision, a_bounce_mirrors_the_direction_at_the_face_that_was_met) {
    place<block>({.at = {0, 100}, .xscale = 20});
    auto& ball = create<spot>({100, 88});
    // The ball's lower edge is at 98, and a step of 6 at 300 degrees lowers it by 5.2, about 3 px
    // into the block. The bounce has to turn it and also bring it out.
    ball.direction = 300;
    ball.speed = 6;
    run();
    ball.bounce_off<block>();
    EXPECT_DOUBLE_EQ(ball.direction, 60);
    EXPECT_FALSE(ball.overlapping<block>());
}

TEST(paths, a_flyer_goes_round_a_wall_at_an_even_pace_and_then_goes_on) {
    path_grid grid{48, 32, 10};
    const rect wall{100, 0, 120, 200};
    grid.block(wall);
    const point from{55, 55};
    const point goal{175, 55};
    const auto way = grid.find_path(from, goal);
    ASSERT_TRUE(way);

    path_walk walk;
    walk.start(smoothed(*way), from, 2);
    point at = from;
    // At 2 px a frame the limit allows 440 px, ample for the detour under the wall's end at y 200,
    // yet it stops a walk that misses the goal.
    for (int frame = 0; distance(at, goal) > 2; ++frame) {
        ASSERT_LT(frame, 220);
        const point next = walk.advance();
        ASSERT_FALSE(wall.contains(next));
        ASSERT_NEAR(distance(at, next), 2, 0.1);
        at = next;
    }
    for (int frame = 0; frame < 10; ++frame) at = walk.advance();
    EXPECT_GT(distance(at, goal), 10);

    // Closes the gap below the wall, so that no way is left.
    grid.block({100, 200, 120, 320});
    EXPECT_FALSE(grid.find_path(from, goal));
}

} // namespace
} // namespace vantle
