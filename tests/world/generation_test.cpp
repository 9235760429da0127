/*
 * Lays out worlds and checks the map that results: its quotas and distances, the share-out of
 * rooms between cells and pool, and what outlives a layout. The tests start a world, in several
 * cases change cells, clocks or the pool by hand, run a set number of frames and then look at the
 * objects or at map_fault, which gives an empty string when it finds nothing wrong. Handles taken
 * early let a test ask later whether the very same objects still stand, which a count could not
 * tell.
 */
#include "player/death.h"
#include "tests/support/world_test.h"
#include "tools/playtest/bot/tactics.h"
#include "tools/playtest/worlds.h"
#include "world/bat_transition.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

using generation = world_test;

// Collects handles instead of pointers because the objects may be destroyed while the test runs
// on; a handle then simply reads as false.
template <class T>
std::vector<handle<T>> handles_of_all() {
    std::vector<handle<T>> found;
    for (auto& each : all<T>()) found.emplace_back(each);
    return found;
}

// An empty list passes as well, which is why the tests assert that they found at least three
// markers before relying on this.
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
    // The untouched map has to pass first, so that the fault found below can come only from the
    // miniboss cells moved 500 to the side.
    ASSERT_EQ(map_fault(), "");
    for (auto& cell : all<map_cell>())
        if (cell.room_type == room_kind::boss) cell.start += point{500, 0};
    EXPECT_EQ(map_fault(), "a miniboss cannot be reached");
}

TEST_F(generation, leaves_its_traces_out_of_what_a_player_reads) {
    start_in_world(1);
    run(300);
    // These two checks prove that traces were written at all; without them a count of zero player
    // lines could just mean silence.
    EXPECT_TRUE(logged("position saved"));
    EXPECT_TRUE(logged("primeira tentativa"));
    EXPECT_EQ(session->machine().player_lines, 0);
}

TEST_F(generation, special_rooms_keep_their_distance_and_meet_their_quotas) {
    // Indexed by world - 1, with minibosses first and altars second: world 2 reads {1, 2}, one
    // miniboss and two altars. A further world needs its own pair here, or the lookup runs past
    // the end.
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
    // step_into_world comes back while the layout is still going on, which the test needs in order
    // to watch it at frames 100 and 1,200.
    step_into_world(*session, 2);
    run(100);
    // The handle and the bat's position are kept from the slow part, to prove later that the hub
    // was not laid out anew and that the bats stood still.
    const handle<map_cell> hub = game().hub_cell;
    const point bat = nearest<bat_transition>(room_centre)->position();
    EXPECT_GT(session->host().frame_seconds(), 0);

    run(1100);
    ASSERT_FALSE(game().world_generated);
    // A frame time of 0 means that the host no longer paces the frames, so the rest of the layout
    // runs as fast as it can.
    EXPECT_EQ(session->host().frame_seconds(), 0);
    EXPECT_EQ(nearest<bat_transition>(room_centre)->position(), bat);
    // Some 1,200 frames have run by now, yet the room's clock has been held back to 210 at most.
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

// Adds up the rooms left in the pool, those kept by special cells and those held by ordinary
// cells. If a world had 20 rooms, with 12 in the pool, 3 kept and 5 in cells, the sum would be 20
// again; a pruned cell that failed to return its room would leave it at 19.
TEST_F(generation, loses_no_room_to_the_cells_it_prunes) {
    for (int world = 1; world <= last_world; ++world) {
        start_in_world(world);
        const std::vector<room_id> ordinary = ordinary_rooms_of(world);
        // A special room other than an altar keeps the ordinary room it drew to itself.
        std::size_t kept = game().normal_rooms.size();
        for (const auto& cell : all<map_cell>()) {
            const bool altar = cell.room_type == room_kind::upgrade;
            kept += cell.is_special() && !altar;
            // A cell without a room, or with one that is not on the list, such as a hub, adds
            // nothing.
            kept += !cell.is_special() && std::ranges::count(ordinary, cell.room_ref) > 0;
        }
        EXPECT_EQ(kept, ordinary.size()) << "world " << world;
    }
}

TEST_F(generation, a_place_laid_out_after_every_room_is_taken_waits_for_one_then_shares_one) {
    start_in_world(1);
    auto& late = create<map_cell>(map_centre + point{0, 7 * map_spacing});
    late.room_ref.reset();
    game().normal_rooms.clear();
    // Puts the cell's clock close to the end of its wait. Ten frames with an empty pool bring it
    // to about 210, still without a room, while by 219 it must have taken one that another cell
    // may hold.
    late.life_time = 200;
    run(10);
    EXPECT_FALSE(late.room_ref);

    // A pruned cell gives its room back in time.
    game().normal_rooms.push_back(room_7_4);
    run();
    EXPECT_EQ(late.room_ref, room_7_4);

    // The cell has just used up the one room in the pool, so this time there is nothing left to
    // draw.
    late.room_ref.reset();
    run_until([&] { return late.life_time == 219; });
    ASSERT_TRUE(late.room_ref);
    EXPECT_EQ(std::ranges::count(ordinary_rooms_of(1), *late.room_ref), 1);
    EXPECT_TRUE(game().normal_rooms.empty());
}

TEST_F(generation, two_places_that_share_a_room_spin_on_the_map_and_one_passing_65_draws_again) {
    start_in_world(1);
    std::vector<map_cell*> ordinary;
    for (auto& cell : all<map_cell>())
        if (!cell.is_special() && cell.room_ref && !is_hub_layout(*cell.room_ref))
            ordinary.push_back(&cell);
    ASSERT_GE(ordinary.size(), 2U);
    map_cell& first = *ordinary[0];
    map_cell& twin = *ordinary[1];
    // The duplicate is made by hand. In the next frame both cells turn by 30, which is how the map
    // shows a shared room.
    twin.room_ref = first.room_ref;
    const double first_angle = first.angle;
    const double twin_angle = twin.angle;
    run();
    EXPECT_EQ(first.angle, first_angle - 30);
    EXPECT_EQ(twin.angle, twin_angle - 30);

    // Early in a visit a twin keeps its room.
    game().room_time = 300;
    twin.life_time = 60;
    // Ten frames carry the twin's clock past 65 and nothing changes, so that reading alone does
    // not cause a new draw; the room's own clock must have gone on long enough too.
    run(10);
    EXPECT_EQ(twin.room_ref, first.room_ref);

    // Later the older cell sees the twin's clock read 65 in the frame after it did.
    game().room_time = 400;
    twin.life_time = 60;
    ASSERT_TRUE(run_until([&] { return twin.life_time == 65; }, 10));
    EXPECT_EQ(twin.room_ref, first.room_ref);
    run();
    ASSERT_TRUE(twin.room_ref);
    EXPECT_NE(twin.room_ref, first.room_ref);
    // The new draw leaves the angle at 45 instead of turning the cell by another 30.
    EXPECT_EQ(twin.angle, 45);
    EXPECT_TRUE(logged("SALA REPETIDA"));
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

    // Before their own arms have gone, a quick player has left the second world too: the third
    // is laid out among the second's arms, but no longer among the first's.
    ASSERT_TRUE(run_until([] { return game().world_generated; }, 30'000));
    std::vector<handle<cell_exit>> second_arms;
    // Arms of two worlds can stand side by side, so the second world's are those that the first
    // list does not hold.
    for (auto& arm : all<cell_exit>())
        if (std::ranges::find(arms, handle<cell_exit>{arm}) == arms.end())
            second_arms.emplace_back(arm);
    ASSERT_FALSE(second_arms.empty());
    step_into_world(*session, 3);
    run();
    EXPECT_TRUE(all_stand(second_arms));
    EXPECT_TRUE(std::ranges::none_of(arms, [](const auto& arm) { return bool{arm}; }));
    EXPECT_TRUE(all_stand(markers));
}

TEST_F(generation, a_final_death_takes_the_map_and_the_castle_its_room_markers_but_the_arms_stay) {
    start_in_cleared_room(room_5_4);
    const auto arms = handles_of_all<cell_exit>();
    const auto markers = handles_of_all<room_marker>();
    ASSERT_GE(markers.size(), 3U);

    game().player_hp = 0;
    // One frame after the hit points reach 0 the map is gone, but the markers stay until the
    // castle is entered.
    run();
    ASSERT_TRUE(exists<player_dead>());
    EXPECT_FALSE(exists<map_cell>());
    EXPECT_FALSE(exists<map_player>());
    EXPECT_TRUE(all_stand(markers));

    ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
    // One more frame in the castle lets it clear the markers away.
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

TEST_F(generation, a_first_world_rerolled_from_its_hub_thirty_times_is_still_laid_out_whole) {
    // The hub's own arms and four for each special room, of the layout and of the one before it.
    constexpr int arms_of_two_layouts = 2 * (3 + 4 * 4);
    plug_pad();
    game().runs = 1; // The castle's portal waits for no tutorial.
    start_in_world(1);
    pilot hands{*session};
    tactics moves{hands};
    for (int exit = 1; exit <= 30; ++exit) {
        SCOPED_TRACE(testing::Message() << "exit " << exit);
        ASSERT_TRUE(run_until([] { return game().room_time > 120; }));
        press(key::escape);
        run(60);
        // Two steps down from the row that the menu opens on lead to the one that goes back to the
        // castle.
        for (const key each : {key::down, key::down, key::enter}) {
            press(each);
            run();
        }
        ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }, 200));
        ASSERT_TRUE(run_until([] { return exists<world_exit>(); }, 600));
        // The same tactics object counts turns through the whole test, so the limit grows with it:
        // 30 turns by the first exit, 60 by the second. The room is tested first, so no dive is
        // aimed once the hero has left the castle.
        while (current_room() == room_HUB_HUB && hands.wait_until(hero_is_ready, 400) &&
               moves.turns() < 30 * exit && exists<world_exit>())
            moves.dive_into(*first<world_exit>());
        ASSERT_TRUE(run_until([] { return current_room() == room_hub; }));

        ASSERT_TRUE(run_until([] { return game().world_generated; }, 30'000));
        // The bound is 2 * (3 + 4 * 4) = 38. Arms that piled up over the thirty layouts would soon
        // exceed it.
        EXPECT_LE(count<cell_exit>(), arms_of_two_layouts);
        await_hero(*session);
    }
    run(700);
    EXPECT_EQ(map_fault(), "");
}

TEST_F(generation,
       the_title_and_the_castle_end_the_map_with_its_room_markers_the_ending_keeps_them) {
    // Pairs each room with whether the markers outlive the move into it. The arms are expected to
    // stand in all three cases.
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
        // all_stand is already false when a single marker has gone, so this second check makes
        // sure that none is left.
        EXPECT_EQ(exists<room_marker>(), kept) << name_of(room);
    }
}

} // namespace
} // namespace vantle
