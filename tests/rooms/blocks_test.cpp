/*
 * Checks blocks as scenery and as obstacles: the art they choose, their hovering, the markers at
 * their corners, and how they stop movers. A block is placed by its top left corner and sized in
 * cells of 20 pixels, so block(122, 60, 1, 6) covers x 122 to 142 and y 60 to 180. Art and markers
 * settle over several frames, which is why the tests run before they look.
 */
#include "rooms/move_and_collide.h"
#include "rooms/random_blocks.h"
#include "rooms/solid_edges.h"
#include "tests/rooms/stage.h"

#include <set>

namespace vantle {
namespace {

using blocks = stage_test;

TEST_F(blocks, show_the_art_of_their_size_and_world_but_keep_their_rectangle) {
    const struct {
        int world;
        double width, height;
        sprite_id art;
    } cases[] = {
        {1, 2, 1, spr_1x2},    {2, 1, 2, spr_2x1_a2},          {4, 2, 2, spr_2x2_a4},
        {5, 3, 1, spr_1x3_a5}, {3, 4, 1, spr_1x4_a5},          {0, 3, 1, spr_1x1},
        {1, 1, 4, spr_4x1_a5}, {1, 5, 2, spr_solid_nocorners}, {1, 6, 6, spr_solid_stretch}};
    for (const auto& each : cases) {
        game().world = each.world;
        const auto& made = block(100, 40, each.width, each.height);
        run(60);
        EXPECT_EQ(info(made.sprite).name, info(each.art).name);
        EXPECT_EQ(made.box().width(), 20 * each.width);
        EXPECT_EQ(made.box().height(), 20 * each.height);
    }
}

TEST_F(blocks, that_touch_hover_as_one_and_only_in_the_fifth_world) {
    game().world = 1;
    const auto& grounded = block(300, 100);
    run(100);
    EXPECT_EQ(grounded.y_sol_offset, 0);

    game().world = 5;
    const auto& upper = block(100, 100);
    const auto& lower = block(100, 120);
    run(6);
    std::set<int> offsets;
    // Long enough to meet every offset from -2 to 2. Touching blocks must agree on each frame, or
    // a gap would open between them.
    for (int frame = 0; frame < 8 * 48; ++frame) {
        ASSERT_EQ(upper.y_sol_offset, lower.y_sol_offset);
        offsets.insert(upper.y_sol_offset);
        run();
    }
    EXPECT_EQ(offsets, (std::set{-2, -1, 0, 1, 2}));
}

TEST_F(blocks, keep_markers_on_their_free_outer_corners_only) {
    block(100, 100);
    block(120, 100);
    block<parent_solid>(160, 120);
    run(100);
    // Each of the two blocks makes four markers, and the parent_solid makes none. Ten frames later
    // the unwanted ones are gone.
    EXPECT_EQ(count<solid_edges>(), 8);
    run(10);
    std::set<std::pair<double, double>> corners;
    for (const auto& marker : all<solid_edges>()) corners.emplace(marker.x, marker.y);
    // Markers stand one cell outside a corner. The fourth, at (140, 120), is missing because the
    // third block is right beside it.
    EXPECT_EQ(corners, (decltype(corners){{80, 80}, {140, 80}, {80, 120}}));
}

TEST_F(blocks, stop_a_mover_flush_and_let_it_slide) {
    block(122, 60, 1, 6);
    const struct {
        point from, speed, to, speed_left;
    } cases[] = {{{100, 100}, {3.6, 4.8}, {102, 104.8}, {0, 4.8}},
                 {{100, 100}, {-3.5, 0}, {96.5, 100}, {-3.5, 0}},
                 {{122, 38}, {0, 9}, {122, 40}, {0, 0}},
                 {{110, 100}, {-2, 2}, {110, 100}, {0, 0}}};
    // A copy, since move_and_collide writes the remaining speed back into it.
    for (auto each : cases) {
        auto& mover = create<solid_edges>(each.from);
        move_and_collide(mover, each.speed.x, each.speed.y);
        EXPECT_NEAR(distance(mover.position(), each.to), 0, tolerance);
        EXPECT_EQ(each.speed, each.speed_left);
    }
}

TEST_F(blocks, of_rubble_stay_within_bounds_and_crowded_walkers_give_way) {
    // The rubble is random, so the bounds are tried over many rounds.
    for (int round = 0; round < 30; ++round) {
        create<rng_solid>({100, 0});
        EXPECT_FALSE(create<rng_solid>({140, 0}).alive());
        run(6);
        EXPECT_TRUE(in_range(count<parent_solid>(), 2, 4));
        for (const auto& cell : all<parent_solid>()) EXPECT_TRUE(cell.x >= 100 && cell.y >= 0);
        destroy_all<parent_solid>();
        destroy_all<rng_solid>();
    }
}

} // namespace
} // namespace vantle
