/*
 * Plays the last fight and the ending that follows it in a running session, and checks pages,
 * frame counts, pixels and stored results. The tests share the fixture's way into the final boss
 * room, and the test of both endings goes on from there to a closing screen that waits for a
 * button. Frames advance by a fixed number where timing is the point and by polling the game state
 * where it is not. What must outlast a session is checked after a relaunch, so that it comes from
 * what was saved and not from memory.
 */
#include "tests/screens/screen_test.h"

#include "bosses/big_boss.h"
#include "core/text.h"
#include "platform/store.h"
#include "player/player_hook.h"
#include "screens/ending.h"
#include "screens/menu.h"
#include "screens/pause_menu.h"
#include "screens/speakers.h"
#include "screens/text_rows.h"

namespace vantle {
namespace {

struct finale : screen_test {
    void meet_final_boss() { step_into_room(*session, room_big_boss_3, side::down); }

    // An ASSERT returns from this function alone, so a caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE or it would carry on in the wrong room.
    void play_to_closing_screen() {
        meet_final_boss();
        run(100);
        destroy_all<big_boss>();
        // The frame on which the fade reaches 110 still has the HUD and the next has not. The room
        // changes on the 850th frame after that, 849 + 1.
        ASSERT_TRUE(run_until([] { return game().final_transition_alpha == 110; }));
        EXPECT_TRUE(game().draw_hud);
        run();
        EXPECT_FALSE(game().draw_hud);
        run(849);
        EXPECT_EQ(current_room(), room_big_boss_3);
        run();
        ASSERT_EQ(current_room(), room_ending);

        ASSERT_TRUE(run_until([] { return game().ending_screen_alpha > 0.5; }, 5000));
        // Pressed while the screen is still fading in. The last check of this function shows that
        // such an early press does not leave the ending.
        press(key::space);
        ASSERT_TRUE(run_until([] { return game().ending_screen_alpha > 0.95; }));
        run(30);
        ASSERT_EQ(current_room(), room_ending) << "the closing screen did not wait";
    }
};

TEST_F(finale, the_dialogue_gives_each_line_its_time_and_its_speaker) {
    meet_final_boss();
    const auto& g = game();
    ASSERT_TRUE(run_until([&] { return g.final_boss_dialog_page == 1; }));
    EXPECT_EQ(g.room_time, 393);

    for (int page = 1; page <= 10; ++page) {
        const bool hero = page == 2 || page == 4 || page == 5 || page == 9;
        EXPECT_EQ(g.final_tx_y, hero ? 160 : 100) << page;
        // Page 1 shows the first dialogue row, hence the - 1.
        const int length =
            character_count(get_string_coord(text_row::first_dialogue_line + page - 1, 1));
        const int began = g.room_time;
        ASSERT_TRUE(run_until([&] { return g.final_boss_dialog_page > page; }));
        // A line of 30 characters stays (30 + 180) / 0.6 = 350 frames. The tolerance of 1 is for
        // lengths that do not divide into whole frames.
        EXPECT_NEAR(g.room_time - began, (length + 180) / 0.6, 1) << page;
    }
    run(1000);
    // The loop ends as page 11 appears, and that page has to stay however long nobody jumps.
    EXPECT_EQ(g.final_boss_dialog_page, 11);
}

TEST_F(finale, a_jump_ends_the_dialogue_for_good_and_the_second_loop_has_none) {
    meet_final_boss();
    await_hero(*session);
    run(300);
    create<player_hook>(first<player>()->position());
    run(1000);
    // One past the last page, 11, so no line comes back.
    EXPECT_EQ(game().final_boss_dialog_page, 12);

    start_afresh();
    // Set before the room is entered, so that the dialogue never starts and the page stays at 0.
    game().bad_ending = true;
    meet_final_boss();
    run(1000);
    EXPECT_EQ(game().final_boss_dialog_page, 0);
}

TEST_F(finale, both_endings_play_through_to_the_logo_and_are_remembered) {
    for (const auto way : {way_of_play::keys, way_of_play::pad, way_of_play::touch}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each way of play begins with nothing finished. Without this, REAL_END from the round
        // before would fail the first pass.
        start_afresh();
        for (const bool second_loop : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(play_to_closing_screen());
            // Set only so that the check after leaving can show that it was reset.
            game().pierce_knife = true;
            EXPECT_EQ(exists<player_ending>(), !second_loop);
            EXPECT_TRUE(store::has_achievement("END_GAME"));
            EXPECT_EQ(store::has_achievement("REAL_END"), second_loop);
            confirm(way);
            EXPECT_EQ(current_room(), room_logo);
            EXPECT_FALSE(game().pierce_knife);

            // The saved flag makes the next pass the second loop: the first pass leaves bad_ending
            // alone, the second adds good_ending.
            relaunch();
            EXPECT_TRUE(game().bad_ending);
            EXPECT_EQ(game().good_ending, second_loop);
        }
    }
}

TEST_F(finale, the_ending_has_no_pause) {
    enter(room_ending);
    run(200);
    EXPECT_FALSE(exists<menu>());
    press(key::escape);
    run(20);
    EXPECT_FALSE(exists<pause_menu>());
}

TEST_F(finale, the_fade_after_the_final_boss_hides_the_small_map_with_the_rest_of_the_hud) {
    meet_final_boss();
    run(100);
    destroy_all<big_boss>();
    ASSERT_TRUE(run_until([] { return game().final_transition_alpha == 450; }));
    // The corner of the small map, clear of the menu button below it.
    constexpr rect small_map{404, 17, 464, 72};
    // All 60 * 55 = 3300 pixels must have the fade's colour, so a single map pixel showing through
    // fails.
    EXPECT_EQ(pixels_of(rgb(32, 24, 48), small_map), small_map.width() * small_map.height());
}

TEST_F(finale, the_castle_rumbles_again_in_the_second_ending_of_one_sitting) {
    enter(room_ending);
    run(1100);
    // The first visit leaves the sound at gain 0. The second must set it back to 1, or the rumble
    // would play unheard.
    EXPECT_EQ(sound_gain(snd_castle_sink), 0);
    enter(room_ending);
    run(50);
    EXPECT_TRUE(is_playing(snd_castle_sink));
    EXPECT_EQ(sound_gain(snd_castle_sink), 1);
}

} // namespace
} // namespace vantle
