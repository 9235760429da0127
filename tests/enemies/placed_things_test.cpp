/*
 * Checks things that stand in the hall without being enemies or bullets: a spike that follows the
 * hero's landings, and effects that have to remove themselves in time.
 */
#include "enemies/bullet_effects.h"
#include "enemies/shield.h"
#include "enemies/spawn_effects.h"
#include "enemies/spike.h"
#include "tests/enemies/hall.h"

namespace vantle {
namespace {

using placed_things = hall_test;

TEST_F(placed_things,
       a_spike_rises_two_turns_after_the_hero_left_it_and_sinks_with_the_last_enemy) {
    auto foe = add(enemy_kind::walk_spike, far_floor);
    const auto& trap = create<spike>(floor_spot);
    run(120);
    // This landing takes the hero off the spike and counts as the first turn, so the spike is
    // still down; the next landing raises it.
    take_turn();
    EXPECT_EQ(trap.image, 0);
    ASSERT_TRUE(pad.jump_to({170, 210}));
    EXPECT_EQ(trap.image, 1);
    foe->destroy();
    run();
    EXPECT_EQ(trap.image, 0);
}

TEST_F(placed_things, a_marker_drifts_to_a_newcomer_and_no_effect_outstays_its_time) {
    const auto& marker = create<summon_effect>(in_the_way);
    create<enemy>(far_air);
    create<bullet_trail>(far_air);
    create<side_shield_blocker>(far_air);
    run(10);
    EXPECT_GT(marker.x, in_the_way.x + 5);
    run(200);
    EXPECT_EQ(count<summon_effect>() + count<bullet_trail>() + count<side_shield_blocker>(), 0);
}

} // namespace
} // namespace vantle
