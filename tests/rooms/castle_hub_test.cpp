/*
 * Plays the tutorial with raw pad input alone: hold the stick, press or release a button, then
 * centre the stick and wait. Each leg starts from the spot the last one reached, so the order of
 * the route matters. The orb's number shows the progress between legs.
 */
#include "player/hook_next.h"
#include "player/player.h"
#include "player/tutorial_orb.h"
#include "tests/support/game_test.h"

namespace vantle {
namespace {

struct castle_hub : game_test {
    void aim_at(point target) {
        // The direction is taken once, from where the hero stands now, and held for 40 frames so
        // that the aim can settle.
        feed::set_pad_stick(0, along(first<player>()->direction_to(target)));
        run(40);
    }
    void let_go() {
        // The stick stays out a little longer, so that the button is handled while the aim still
        // holds.
        run(5);
        feed::set_pad_stick(0, {});
        run(120);
    }
    void jump_along(std::initializer_list<point> route) {
        for (const point spot : route) {
            // A player points at the surface, not at the air before it.
            const auto* offered = nearest_landing_spot(spot);
            ASSERT_TRUE(offered);
            // Ten pixels from the spot toward its surface: a floor spot at (190, 170) with angle 0
            // is aimed at as (190, 180).
            aim_at(spot + turned({0, 10}, offered->angle));
            press(pad_button::a);
            let_go();
            EXPECT_LT(distance(first<player>()->position(), spot), 11) << spot.x << ", " << spot.y;
        }
    }
    void throw_at(point target) {
        // The button is held during the aiming, and letting it go throws.
        feed::set_pad_button(0, pad_button::x, true);
        aim_at(target);
        feed::set_pad_button(0, pad_button::x, false);
        let_go();
    }
    static int next_orb() { return exists<tutorial_orb>() ? first<tutorial_orb>()->tut_id : -1; }
};

TEST_F(castle_hub, tutorial_can_be_played_through_to_the_first_world) {
    plug_pad();
    enter(room_HUB_HUB);
    run(400);
    ASSERT_TRUE(exists<player>());

    jump_along({{190, 170}});
    jump_along({{230, 110}, {130, 130}, {150, 50}, {90, 110}});
    jump_along({{130, 50}, {230, 70}});
    jump_along({{330, 50}, {370, 90}, {350, 170}});
    ASSERT_EQ(next_orb(), 4);

    jump_along({{330, 90}, {350, 50}, {390, 70}});
    throw_at({432, 38});
    ASSERT_EQ(next_orb(), 5);
    // The sword takes a few turns to fly back.
    for (int wait = 0; wait < 2; ++wait) jump_along({{350, 50}, {390, 70}});
    jump_along({{330, 50}, {230, 70}, {130, 50}, {90, 110}});
    ASSERT_EQ(first<player>()->knifes, 1);
    throw_at({50, 60});
    ASSERT_EQ(next_orb(), -1);

    jump_along({{150, 50}, {130, 130}, {190, 110}});
    // The way out has no landing spot to look up, so the stick points straight at it.
    aim_at({270, 200});
    press(pad_button::a);
    let_go();
    EXPECT_TRUE(run_until([] { return current_room() == room_hub; }));
}

} // namespace
} // namespace vantle
