/*
 * Plays the whole tutorial once for each input device, using only what hero_input offers for it.
 * The route is one chain: every jump starts where the last one ended, and the orb's tut_id shows
 * how far the lesson has come. Changing a spot therefore affects all that follows.
 */
#include "player/player.h"
#include "player/tutorial_orb.h"
#include "tests/support/hero_input.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

using device = hero_input::device;

struct tutorial : game_test, testing::WithParamInterface<device> {
    // Gives -1 when no orb is left, so the result can be compared at any time.
    static int next_orb() { return exists<tutorial_orb>() ? first<tutorial_orb>()->tut_id : -1; }
};

TEST_P(tutorial, one_way_of_play_alone_leads_from_the_first_orb_into_the_first_world) {
    hero_input input{*this, GetParam()};
    const auto jump_along = [&](std::initializer_list<point> route) {
        for (const point spot : route) {
            ASSERT_TRUE(input.jump_to(spot)) << spot.x << ", " << spot.y;
            // Landings are exact, so positions are compared without a tolerance.
            ASSERT_EQ(first<player>()->position(), spot);
        }
    };
    enter(room_HUB_HUB);
    run(300);
    EXPECT_FALSE(input.throw_toward({190, 190})) << "throwing comes later";

    jump_along({{190, 170}});
    EXPECT_EQ(next_orb(), 1);
    jump_along({{230, 110}, {130, 130}, {150, 50}, {90, 110}, {130, 50}, {230, 70}});
    jump_along({{330, 50}, {370, 90}, {350, 170}});
    ASSERT_EQ(next_orb(), 4);

    jump_along({{330, 90}, {350, 50}, {390, 70}});
    ASSERT_TRUE(input.throw_toward({432, 38}));
    // Time for the thrown sword to reach the orb and bring up the next one.
    run(60);
    ASSERT_EQ(next_orb(), 5);
    jump_along({{330, 50}, {230, 70}, {130, 50}, {90, 110}});
    // The sword is on its way back, a stretch with every landing.
    for (int lap = 0; lap < 3 && first<player>()->knifes == 0; ++lap)
        jump_along({{130, 50}, {90, 110}});
    ASSERT_TRUE(input.throw_toward({50, 60}));
    run(200);
    ASSERT_TRUE(exists<world_exit>());

    jump_along({{150, 50}, {130, 130}, {230, 110}});
    // This jump leaves the room, so there is no landing to wait for as jump_to does.
    ASSERT_TRUE(input.start_jump({250, 150}));
    input.let_go();
    EXPECT_TRUE(run_until([] { return current_room() == room_hub; }, 400));
    EXPECT_TRUE(game().tutorial_played);
}

INSTANTIATE_TEST_SUITE_P(by, tutorial,
                         testing::Values(device::pad, device::mouse_and_keys, device::touch));

} // namespace
} // namespace vantle
