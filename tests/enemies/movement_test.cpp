/*
 * Sets enemies in the hall, takes turns with the hero and compares where the enemies stand before
 * and after. They move in answer to a landing and rest in between, so a test usually sets the
 * counters, alert_time for the crawling phase and shoot_turn for firing, and then takes a turn.
 * These have to be set after add, which runs 170 frames and then clears shoot_turn.
 */
#include "enemies/fly_away.h"
#include "player/slow_collider.h"
#include "tests/enemies/hall.h"

namespace vantle {
namespace {

using enemy_movement = hall_test;

TEST_F(enemy_movement, walkers_cling_to_the_surface_beside_them_and_in_a_corner_not_to_the_wall) {
    // Floor, ceiling, right wall and left wall in turn. The last two cells touch a wall as well,
    // but there the floor or the ceiling wins.
    const std::pair<point, double> cases[] = {{{250, 210}, 0},  {{250, 130}, 180},
                                              {{390, 170}, 90}, {{90, 170}, 270},
                                              {{390, 210}, 0},  {{390, 130}, 180}};
    for (const auto& [at, angle] : cases)
        EXPECT_EQ(add(enemy_kind::normal, at)->c_image_angle, angle) << at.x << ", " << at.y;
}

TEST_F(enemy_movement, a_walker_crawls_24_px_a_turn_except_in_its_standing_phases) {
    for (int phase = 0; phase < enemy::phase_count; ++phase) {
        auto walker = add(enemy_kind::walk_spike, far_floor);
        walker->alert_time = phase;
        take_turn();
        const bool stands = phase == 1 || phase == 3 || phase == 5 || phase == 6;
        // The hero is to the left, so a crawl from 330 ends at 306 whether he hopped up or down.
        EXPECT_EQ(walker->position(), (far_floor - point{stands ? 0 : 24, 0})) << phase;
        walker->destroy();
    }
}

TEST_F(enemy_movement, a_walker_stops_at_the_end_of_its_ledge) {
    add_block({300, 160, 360, 180});
    auto walker = add(enemy_kind::walk_spike, {330, 150});
    for (int turn = 0; turn < 4; ++turn) {
        // Keeps every turn a crawling one. Four crawls would cover 96 px and carry the walker well
        // past the edge at 300.
        walker->alert_time = 0;
        take_turn();
    }
    EXPECT_NEAR(walker->box().left, 300, 1);
}

TEST_F(enemy_movement, a_walker_that_fires_in_mid_crawl_does_not_slide_on) {
    auto walker = add(enemy_kind::normal, far_floor);
    rouse(*walker, enemy::firing_turn);
    walker->alert_time = 0;
    walker->shoot_time = 20;
    run(90);
    ASSERT_TRUE(walker->my_bullet);
    // A full crawl would be 24 px; the shot cuts it off after about 6.
    EXPECT_NEAR(walker->x, far_floor.x - 6, 2);
}

TEST_F(enemy_movement, a_flyer_makes_one_flight_a_landing_and_finds_its_way_round_a_wall) {
    add_block({240, 160, 260, 220});
    auto flyer = add(enemy_kind::fly_explode, {290, 200});
    for (int turn = 0; turn < 8; ++turn) {
        // Keeps the flyer from reaching its firing turn. The block stands on the floor and leaves
        // only the 40 px above it open, so the way to the hero leads up and over.
        flyer->shoot_turn = 0;
        const point before = flyer->position();
        take_turn();
        EXPECT_LE(distance(before, flyer->position()), 2 * 30 * 1.5);
        const point resting = flyer->position();
        run(60);
        EXPECT_EQ(flyer->position(), resting);
    }
    EXPECT_LT(flyer->x, 220);
}

TEST_F(enemy_movement, every_kind_closes_in_on_its_turns_unless_it_is_one_that_flees) {
    for (int index = 0; index < enemy_kind_count; ++index) {
        const auto kind = static_cast<enemy_kind>(index);
        const bool walks = traits_of(kind).enemy_mov_type == movement::walk;
        auto foe = add(kind, {270, walks ? far_floor.y : far_air.y});
        for (int turn = 0; turn < 5; ++turn) {
            foe->shoot_turn = 0;
            take_turn();
        }
        // The sign makes progress positive for both sorts: a pursuer at 255 gives 15, while one
        // that flees has to be beyond 280.
        EXPECT_GT((foe->x - 270) * (foe->traits().flees ? 1 : -1), 10) << "kind " << index;
        foe->enemy_type = enemy_kind::normal; // So that it neither bursts nor splits.
        foe->destroy();
    }
}

TEST_F(enemy_movement, a_shielder_flees_and_leaves_no_flee_points_behind) {
    auto shielder = add(enemy_kind::shielder, {200, 170});
    for (int turn = 0; turn < 6; ++turn) {
        shielder->shoot_turn = 0;
        take_turn();
    }
    EXPECT_GT(shielder->x, 240);
    EXPECT_EQ(count<fly_away>(), 0);
}

TEST_F(enemy_movement, no_enemy_is_left_inside_a_block) {
    auto flyer = add(enemy_kind::fly, far_air);
    // A path goes on past its last point, so at 4 px a frame this one would take the flyer far
    // through the wall at 400 in 60 frames.
    flyer->path.start({{0, 0}, {10, 0}}, flyer->position(), 4);
    run(60);
    EXPECT_LT(flyer->x, 400);

    add_block({380, 160, 400, 180});
    run(1);
    EXPECT_FALSE(at_point<parent_solid>(flyer->position()));
}

TEST_F(enemy_movement, a_frozen_enemy_neither_moves_nor_comes_nearer_to_firing) {
    auto walker = add(enemy_kind::normal, far_floor);
    create<slow_collider>(far_floor);
    run(30);
    rouse(*walker, enemy::ready_turn);
    walker->alert_time = 0;
    take_turn();
    ASSERT_TRUE(walker->slow);
    EXPECT_EQ(walker->position(), far_floor);
    // Without the bubble this landing would have moved the counter on to firing_turn.
    EXPECT_EQ(walker->shoot_turn, enemy::ready_turn);
}

} // namespace
} // namespace vantle
