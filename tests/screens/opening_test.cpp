/*
 * Runs the opening from the logo through the title and the intro to the castle, mostly by counting
 * frames. The tests press or tap at chosen moments and check whether the room changed, because the
 * title takes a start only after its letters have settled and not while a pause menu is in the
 * way. The exact counts are part of what is tested, so a change to the pace of a screen means
 * changing them here.
 */
#include "tests/screens/screen_test.h"

#include "screens/inks.h"
#include "screens/letter.h"
#include "screens/pause_menu.h"
#include "screens/web_links.h"

namespace vantle {
namespace {

struct opening : screen_test {
    // Returns the frames it took to get to the room. Running out of the limit is reported but does
    // not stop the test, and the count is then only the time spent waiting.
    int frames_until(room_id room, int limit = 4000) {
        const auto before = frame_number();
        EXPECT_TRUE(run_until([room] { return current_room() == room; }, limit)) << name_of(room);
        return static_cast<int>(frame_number() - before);
    }
};

TEST_F(opening, every_way_of_play_gets_from_the_logo_past_the_intro_to_the_castle) {
    for (const auto way : {way_of_play::keys, way_of_play::pad, way_of_play::touch}) {
        SCOPED_TRACE(static_cast<int>(way));
        start_afresh();
        EXPECT_EQ(frames_until(room_title), 341);
        run(100);
        // Too early: the title has to ignore this press and still be there 200 frames later. The
        // second one starts the game.
        confirm(way);
        run(200);
        EXPECT_EQ(current_room(), room_title) << "it started before the letters had settled";

        confirm(way);
        // The count is dropped here. What matters is the limit, which makes a slow change of room
        // fail.
        frames_until(room_intro_intro, 140);
        run(270);
        confirm(way);
        frames_until(room_HUB_HUB, 390);
    }
}

TEST_F(opening, the_first_letter_lands_and_starts_the_music_from_any_height) {
    // Far above its usual path, within the room, and far below it.
    for (const int height : {-1000, 105, 1000}) {
        enter(room_title);
        first<letter>()->y = height;
        run(229);
        // Silences whatever already plays, so that the music found afterwards must have been
        // started by the landing.
        stop_all_sounds();
        EXPECT_TRUE(run_until([] { return is_playing(msc_title); }, 100)) << height;
    }
}

TEST_F(opening, the_title_does_not_start_under_the_pause_menu) {
    enter(room_title);
    run(300);
    press(pad_button::start);
    run(40);
    // Neither the button that opens the menu nor the one that closes it may count as a start, even
    // after 200 more frames.
    press(pad_button::b);
    run(200);
    EXPECT_FALSE(exists<pause_menu>());
    EXPECT_EQ(current_room(), room_title);
}

TEST_F(opening, a_title_paused_as_its_first_letter_spins_takes_no_touch_but_starts_by_key) {
    enter(room_title);
    run(150);
    press(pad_button::start);
    run(120); // Past the letter's fifth frame of spinning, with the menu's buttons laid.
    // Without these buttons the touch below would prove nothing.
    ASSERT_TRUE(exists<mobile_menu_side_bt>());
    press(pad_button::b);
    run(100);
    ASSERT_FALSE(exists<pause_menu>());

    confirm(way_of_play::touch);
    run(30);
    EXPECT_EQ(first<letter>()->transition_time, 0) << "a touch started the game";
    confirm(way_of_play::keys);
    frames_until(room_intro_intro, 140);
}

TEST_F(opening, an_intro_that_is_read_shows_six_pages_and_goes_on_by_itself) {
    constexpr rect page_area{100, 120, 380, 170};
    enter(room_intro_intro);
    run(418);
    // No page shows for the first 418 frames. Each then gets 419, so page 6 is checked at frame
    // 418 + 6 * 419 = 2932, with no button pressed at any time.
    EXPECT_EQ(pixels_of(ink::gold, page_area), 0);
    for (int page = 1; page <= 6; ++page) {
        run(419);
        EXPECT_GT(pixels_of(ink::gold, page_area), 100) << page;
        EXPECT_EQ(game().intro_page, page);
    }
    EXPECT_EQ(frames_until(room_HUB_HUB), 390);
}

TEST_F(opening, the_chat_button_opens_its_page_once_a_touch_and_only_if_one_is_set) {
    // A reference to the machine's own list, so links opened later show up in it.
    const auto& opened = session->machine().links;
    enter(room_title);
    run(400);
    ASSERT_EQ(count<web_link>(), 1);
    auto& button = *first<discord>();
    button.address = "";
    tap(button.box().centre(), 60);
    EXPECT_TRUE(opened.empty());

    button.address = "https://example.org/chat";
    // The finger rests for 60 frames, yet the list must hold one entry and not one for each frame.
    tap(button.box().centre(), 60);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/chat"});
}

} // namespace
} // namespace vantle
