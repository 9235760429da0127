/*
 * Steers the marker over the big map and checks where the hero ends up. The y button opens and
 * closes the map, the arrows move the marker in between, and closing the map with the marker away
 * from home sends the hero to that cell a moment later. start_between_rooms supplies one cleared
 * neighbour and one unseen one, so that a step can be allowed or refused; other tests set clocks,
 * cells or upgrades by hand to reach rarer states.
 */
#include "player/touch_stick.h"
#include "tests/world/pad_player.h"
#include "world/map_grid.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

struct big_map : pad_player {
    /// In the hub, with a cleared room to the right and an unseen one to the left.
    void start_between_rooms() {
        start_in_world(1);
        put_room_beside(side::right, room_1_4).status = cell_status::resolved;
        put_room_beside(side::left, room_2_4);
        run(60);
    }
    // The usual wait of 20 frames lets the marker finish its slide. A shorter one makes the next
    // press fall in the middle of it.
    void tap(pad_button which, int then_wait = 20) {
        press(which);
        run(then_wait);
    }
};

TEST_F(big_map, leads_to_cleared_rooms_only) {
    start_between_rooms();
    tap(pad_button::y);
    tap(pad_button::left);
    EXPECT_TRUE(marker().is_home());
    tap(pad_button::right);
    press(pad_button::y);
    ASSERT_TRUE(run_until([] { return !game().map_toggle; }, 2));
    // Pins the delay to the frame: 23 frames after the map has closed the hero is still in the
    // hub, and the next one takes him away.
    run(23);
    EXPECT_EQ(current_room(), room_hub);
    run();
    EXPECT_EQ(current_room(), room_1_4);
    await_hero(*session);
    EXPECT_TRUE(hero().overlaps(*door(side::left)));
}

TEST_F(big_map, counts_a_visit_even_to_a_room_whose_clock_had_just_restarted) {
    start_in_world(1);
    step_into_room(*session, room_1_4);
    // Done before the hero arrives, so the visit has to be counted while the cell's clock has
    // barely started.
    this_cell().life_time = 0;
    await_hero(*session);
    EXPECT_EQ(this_cell().status, cell_status::visited);
}

TEST_F(big_map, closed_before_it_has_slid_still_takes_the_player_along) {
    start_between_rooms();
    tap(pad_button::y);
    tap(pad_button::right, 1);
    tap(pad_button::y, 40);
    EXPECT_EQ(current_room(), room_1_4);
    EXPECT_TRUE(marker().is_home());
}

TEST_F(big_map, passing_the_world_boss_on_it_locks_no_door_at_home) {
    start_between_rooms();
    auto& lair = create<map_cell>(map_centre + map_step(side::right) * 2);
    // The layout may already have a cell at this spot. It is removed so that the lair is the one
    // found there, while the lair itself must not be.
    if (map_cell* taken = cell_at(lair.start); taken != &lair) taken->destroy();
    lair.room_ref = room_big_boss_1;
    // The marker goes to the room next to the lair and back again, so closing the map must neither
    // move the hero nor leave a door of the hub locked.
    for (const auto button : {pad_button::y, pad_button::right, pad_button::left, pad_button::y})
        tap(button, 50);
    EXPECT_EQ(current_room(), room_hub);
    EXPECT_FALSE(door(side::right)->locked);
}

TEST_F(big_map, cannot_be_moved_during_a_door_exit) {
    start_between_rooms();
    ASSERT_TRUE(reach(*door(side::left)));
    run(40);
    // The first press starts the exit to the left; the others follow two frames apart, while it is
    // under way. Had the map obeyed them, the hero would be in the cleared room on the right.
    for (const auto button : {pad_button::a, pad_button::y, pad_button::right}) tap(button, 2);
    run(60);
    EXPECT_EQ(current_room(), room_2_4);
    EXPECT_TRUE(marker().is_home());
}

TEST_F(big_map, in_a_new_world_leads_anywhere_and_a_miniboss_is_at_home) {
    // The first clause lets the body run before any clock is read. Further seeds are tried until a
    // world is ready with its clock at 550 or less, early enough for the rules of a new world to
    // hold.
    for (std::uint64_t seed = 1; seed == 1 || game().this_biome_time > 550; ++seed) {
        start_afresh(seed);
        step_into_world(*session, 4);
        await_hero(*session);
    }
    auto& arena = put_room_beside(side::up, room_1_2);
    arena.room_type = room_kind::boss;
    // Makes the cell draw an arena in place of room_1_2, which the count against the world's
    // miniboss rooms confirms.
    arena.arena_drawn = false;
    run(35);
    for (const auto button : {pad_button::y, pad_button::up, pad_button::y}) tap(button, 16);
    run(10);
    EXPECT_EQ(std::ranges::count(miniboss_rooms_of(4), current_room()), 1);
    await_hero(*session);
}

TEST_F(big_map, opened_in_mid_landing_as_the_early_rules_end_can_be_closed) {
    start_in_world(1);
    game().this_biome_time = 640;
    hero().idle_time = 16;
    tap(pad_button::y, 60);
    ASSERT_TRUE(game().map_toggle);
    tap(pad_button::y);
    EXPECT_FALSE(game().map_toggle);
}

TEST_F(big_map, opens_and_closes_at_a_tap_on_the_small_map) {
    start_between_rooms();
    for (const bool open : {true, false}) {
        // Touches are given in screen coordinates, hence the camera's position is taken off.
        feed::touch(0, map_centre - camera().position);
        run(6);
        feed::lift(0);
        run(20);
        EXPECT_EQ(game().map_toggle, open);
    }
}

TEST_F(big_map, names_the_touch_stick_only_while_the_stick_shows) {
    start_between_rooms();
    tap(pad_button::y);
    ASSERT_TRUE(game().map_toggle);
    const point base = first<mobile_stick>()->position();
    // The words stand above a stick in the lower half of the room and below one in the upper half.
    // A lower stick at (40, 150) gives a box from (0, 90) to (80, 102).
    const double top = base.y > room_centre.y ? base.y - 60 : base.y + 50;
    const rect words{base.x - 40, top, base.x + 40, top + 12};
    EXPECT_EQ(pixels_of(white, words), 0) << "the pad player is told about a stick it cannot see";
    press(key::right);
    EXPECT_GT(pixels_of(white, words), 20);
}

TEST_F(big_map, reveal_upgrades_show_their_rooms_and_no_others) {
    start_in_world(3);
    game().boss_room_reveal_all = true;
    jump_toward(room_centre);
    for (const auto& cell : all<map_cell>()) {
        // The marker's own cell is skipped, as the hero's presence there has already changed its
        // status.
        if (cell.distance_to_marker() < 11) continue;
        const bool boss =
            cell.room_type == room_kind::boss || cell.room_type == room_kind::big_boss;
        EXPECT_EQ(cell.status != cell_status::unvisited, boss);
    }
    for (auto& cell : all<map_cell>()) cell.reveal_time = 51;
    run(3);
    EXPECT_EQ(game().map_perc_revealed, 1);
}

} // namespace
} // namespace vantle
