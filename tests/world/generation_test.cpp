#include "player/death.h"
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

template <class T>
std::vector<handle<T>> handles_of_all() {
    std::vector<handle<T>> found;
    for (auto& each : all<T>()) found.emplace_back(each);
    return found;
}

template <class T>
bool all_stand(const std::vector<handle<T>>& those) {
    return std::ranges::all_of(those, [](const auto& each) { return bool{each}; });
}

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

TEST_F(generation, a_slow_map_hurries_behind_still_bats_and_is_finished_as_first_laid_out) {
    start_afresh(15); // Its second world takes some 1,600 frames to lay out.
    step_into_world(*session, 2);
    run(100);
    const handle<map_cell> hub = game().hub_cell;
    const point bat = nearest<bat_transition>(room_centre)->position();
    EXPECT_GT(session->host().frame_seconds(), 0);

    run(1100);
    ASSERT_FALSE(game().world_generated);
    EXPECT_EQ(session->host().frame_seconds(), 0);
    EXPECT_EQ(nearest<bat_transition>(room_centre)->position(), bat);
    EXPECT_LE(game().room_time, 210);
    EXPECT_TRUE(hub);

    ASSERT_TRUE(run_until([] { return game().world_generated; }));
    EXPECT_EQ(game().hub_cell, hub);
    await_hero(*session);
    EXPECT_GT(session->host().frame_seconds(), 0);
    EXPECT_TRUE(current_room_resolved());
    run(600);
    EXPECT_EQ(map_fault(), "");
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

TEST_F(generation, the_next_world_is_laid_out_among_the_last_ones_arms_and_room_markers) {
    start_in_world(1);
    const auto arms = handles_of_all<cell_exit>();
    const auto markers = handles_of_all<room_marker>();
    ASSERT_GE(markers.size(), 3U);

    step_into_world(*session, 2);
    run();
    ASSERT_TRUE(game().rooms_created);
    EXPECT_TRUE(all_stand(arms));
    EXPECT_TRUE(all_stand(markers));
}

TEST_F(generation, a_final_death_takes_the_map_and_the_castle_its_room_markers_but_the_arms_stay) {
    start_in_cleared_room(room_5_4);
    const auto arms = handles_of_all<cell_exit>();
    const auto markers = handles_of_all<room_marker>();
    ASSERT_GE(markers.size(), 3U);

    game().player_hp = 0;
    run();
    ASSERT_TRUE(exists<player_dead>());
    EXPECT_FALSE(exists<map_cell>());
    EXPECT_FALSE(exists<map_player>());
    EXPECT_TRUE(all_stand(markers));

    ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
    run();
    EXPECT_FALSE(exists<room_marker>());
    EXPECT_TRUE(all_stand(arms));

    // The next run's first world is laid out among them, and can be won.
    step_into_world(*session, 1);
    ASSERT_TRUE(run_until([] { return game().world_generated; }, 30'000));
    EXPECT_TRUE(all_stand(arms));
    run(700);
    EXPECT_EQ(map_fault(), "");
}

TEST_F(generation,
       the_title_and_the_castle_end_the_map_with_its_room_markers_the_ending_keeps_them) {
    const std::array<std::pair<room_id, bool>, 3> markers_kept{
        {{room_title, false}, {room_HUB_HUB, false}, {room_ending, true}}};
    for (const auto& [room, kept] : markers_kept) {
        start_afresh();
        start_in_world(1);
        const auto arms = handles_of_all<cell_exit>();
        const auto markers = handles_of_all<room_marker>();
        ASSERT_GE(markers.size(), 3U);

        enter(room);
        run();
        EXPECT_FALSE(exists<map_cell>()) << name_of(room);
        EXPECT_FALSE(exists<map_player>()) << name_of(room);
        EXPECT_TRUE(all_stand(arms)) << name_of(room);
        EXPECT_EQ(all_stand(markers), kept) << name_of(room);
        EXPECT_EQ(exists<room_marker>(), kept) << name_of(room);
    }
}

} // namespace
} // namespace vantle
