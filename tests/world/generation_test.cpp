#include "tests/support/world_test.h"
#include "tools/playtest/worlds.h"
#include "world/bat_transition.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

using generation = world_test;

TEST(worlds_verb, finds_every_world_winnable) {
    EXPECT_EQ(run_worlds({}, 10), 0);
}

TEST_F(generation, the_check_notices_a_miniboss_that_is_cut_off) {
    start_in_world(1);
    run(500);
    ASSERT_EQ(map_fault(), "");
    for (auto& cell : all<map_cell>())
        if (cell.room_type == room_kind::boss) cell.start += point{500, 0};
    EXPECT_EQ(map_fault(), "a miniboss cannot be reached");
}

TEST_F(generation, leaves_its_traces_out_of_what_a_player_reads) {
    start_in_world(1);
    run(300);
    EXPECT_TRUE(logged("position saved"));
    EXPECT_TRUE(logged("primeira tentativa"));
    EXPECT_EQ(session->machine().player_lines, 0);
}

TEST_F(generation, special_rooms_keep_their_distance_and_meet_their_quotas) {
    constexpr std::array<std::array<int, 2>, 4> minibosses_and_altars{
        {{1, 1}, {1, 2}, {2, 2}, {2, 3}}};
    for (int world = 1; world <= last_world; ++world) {
        start_in_world(world);
        std::array<int, 2> found{};
        for (const auto& cell : all<map_cell>()) {
            found[0] += cell.room_type == room_kind::boss;
            found[1] += cell.room_type == room_kind::upgrade;
            EXPECT_TRUE(!cell.is_special() || distance(cell.start, map_centre) >= 30);
        }
        EXPECT_EQ(found, minibosses_and_altars[world - 1]);
    }
}

TEST_F(generation, loses_no_room_to_the_cells_it_prunes) {
    for (int world = 1; world <= last_world; ++world) {
        start_in_world(world);
        const std::vector<room_id> ordinary = ordinary_rooms_of(world);
        // A special room other than an altar keeps the ordinary room it drew to itself.
        std::size_t kept = game().normal_rooms.size();
        for (const auto& cell : all<map_cell>()) {
            const bool altar = cell.room_type == room_kind::upgrade;
            kept += cell.is_special() && !altar;
            kept += !cell.is_special() && std::ranges::count(ordinary, cell.room_ref) > 0;
        }
        EXPECT_EQ(kept, ordinary.size()) << "world " << world;
    }
}

TEST_F(generation, a_stalled_map_hurries_behind_still_bats_and_is_begun_again) {
    step_into_world(*session, 1);
    game().max_boss_rooms = 99;
    run(100);
    const point bat = nearest<bat_transition>(room_centre)->position();
    EXPECT_GT(session->host().frame_seconds(), 0);
    run(850);
    EXPECT_EQ(session->host().frame_seconds(), 0);
    EXPECT_EQ(nearest<bat_transition>(room_centre)->position(), bat);
    EXPECT_LE(game().room_time, 210);

    run(60);
    EXPECT_FALSE(exists<room_marker>());
    await_hero(*session);
    EXPECT_GT(session->host().frame_seconds(), 0);
    EXPECT_TRUE(current_room_resolved());
    run(600);
    EXPECT_EQ(map_fault(), "");
}

} // namespace
} // namespace vantle
