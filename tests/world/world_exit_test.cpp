#include "player/mouse.h"
#include "screens/pause_menu.h"
#include "tests/world/pad_player.h"
#include "tools/playtest/bot/pilot.h"
#include "world/world_exit.h"

#include <fmt/core.h>

namespace vantle {
namespace {

struct boss_room {
    const char* name; ///< The tests are named before the rooms are loaded.
    room_id room;
    room_id next_hub;
};

/// Every world boss's room whose portal leads on.
const boss_room boss_rooms[] = {{"first_world", room_big_boss_1, room_hub_world_1},
                                {"second_world", room_big_boss_2, room_hub_world_2},
                                {"third_world", room_big_boss_4, room_hub_world_3}};

struct into_the_portal : pad_player, testing::WithParamInterface<boss_room> {
    void SetUp() override {
        start_in_cleared_room(GetParam().room);
        ASSERT_TRUE(run_until([] { return exists<world_exit>(); }));
        run(200); // It has swelled and settled.
    }

    static const world_exit& portal() { return *first<world_exit>(); }
    static bool leads_into_portal(const hook_next& spot) {
        return crosses(portal(), spot.position(), hero().position());
    }
    /// The hero's flight there keeps clear of the portal even at its widest, so nothing pulls it.
    static bool passes_wide_of_portal(const hook_next& spot) {
        constexpr double full_radius = 18; // Of the portal's round mask.
        constexpr double widest = full_radius * world_exit::swollen_scale;
        constexpr double hero_reach = 10; // From the centre of its box to a corner.
        for (int step = 0; step <= 32; ++step) {
            const point along_flight = eased(hero().position(), spot.position(), step / 32.0);
            if (distance(along_flight, portal().position()) <= widest + hero_reach) return false;
        }
        return true;
    }

    /// The offered spot nearest the portal's centre among those that `wanted` accepts.
    static const hook_next*
    spot_nearest_portal(const std::function<bool(const hook_next&)>& wanted) {
        const hook_next* best = nullptr;
        const auto gap = [](const hook_next& spot) {
            return distance(spot.position(), portal().position());
        };
        for (const auto& spot : all<hook_next>())
            if (spot.visible && wanted(spot) && (!best || gap(spot) < gap(*best))) best = &spot;
        return best;
    }

    /// Jumps about the room until the hero is offered a jump that leads through the portal, which a
    /// player who wants out would take.
    [[nodiscard]] bool come_within_a_jump() {
        for (int jump = 0; jump < 20; ++jump) {
            run(60); // Every spot has settled.
            if (spot_nearest_portal(leads_into_portal)) return true;
            jump_toward(portal().position());
        }
        return false;
    }

    /// Points the stick until the cursor sits on `spot`, and jumps there.
    [[nodiscard]] bool jump_to(const hook_next& spot) {
        const point at = spot.position();
        const point aim = at + turned({0, 8}, spot.angle);
        for (const int swing : {0, 3, -3, 6, -6, 10, -10}) {
            feed::set_pad_stick(0, along(hero().direction_to(aim) + swing));
            run(25);
            if (distance(first<mouse>()->position(), at) < 1) {
                press(pad_button::a);
                feed::set_pad_stick(0, {});
                return true;
            }
        }
        return false;
    }
};

TEST_P(into_the_portal, a_jump_into_it_ends_in_the_next_world_even_after_a_pause_in_the_spin) {
    ASSERT_TRUE(come_within_a_jump());
    const hook_next& spot = *spot_nearest_portal(leads_into_portal);
    SCOPED_TRACE(fmt::format("from ({}, {}) at ({}, {})", hero().x, hero().y, spot.x, spot.y));
    ASSERT_TRUE(jump_to(spot));
    EXPECT_TRUE(first<mouse>()->will_exit);

    ASSERT_TRUE(run_until([] { return hero().world_exit_time == 2; }, 60));
    press(key::escape);
    run(60);
    ASSERT_TRUE(exists<pause_menu>());
    press(key::enter); // Continue, the row that the menu selects.
    ASSERT_TRUE(run_until([] { return !exists<pause_menu>(); }, 60));
    EXPECT_TRUE(run_until([] { return current_room() == GetParam().next_hub; }, 300));
}

TEST_P(into_the_portal, the_spots_beside_it_take_a_landing_as_anywhere_else) {
    constexpr double beside = 50;
    for (int jump = 0; jump < 10 && distance(hero().position(), portal().position()) > beside;
         ++jump) {
        run(60); // Every spot has settled.
        const auto* spot = spot_nearest_portal(passes_wide_of_portal);
        ASSERT_TRUE(spot);
        const point target = spot->position();
        SCOPED_TRACE(
            fmt::format("from ({}, {}) to ({}, {})", hero().x, hero().y, target.x, target.y));
        ASSERT_TRUE(jump_to(*spot));

        ASSERT_TRUE(run_until([] { return hero_is_ready(); }, 200));
        EXPECT_LT(distance(hero().position(), target), 11);
        run(100);
        EXPECT_FALSE(game().player_is_warping);
        EXPECT_EQ(hero().world_exit_time, 0);
        ASSERT_EQ(current_room(), GetParam().room);
    }
    EXPECT_LE(distance(hero().position(), portal().position()), beside);
}

INSTANTIATE_TEST_SUITE_P(each, into_the_portal, testing::ValuesIn(boss_rooms),
                         [](const testing::TestParamInfo<boss_room>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace vantle
