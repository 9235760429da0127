/*
 * Works the pause menu by keys, pad and touch, and checks that play, settings and the way out
 * behave the same for all three. The fixture turns steps such as opening, choosing a row or
 * adjusting a setting into the input of the current way of play, so that one test body serves them
 * all. Each step also runs the frames the menu needs to react, and a test that sends raw input has
 * to wait for itself. Settings are compared after a relaunch, which shows that they were saved.
 */
#include "tests/screens/screen_test.h"

#include "screens/menu.h"
#include "screens/pause_menu.h"
#include "screens/upgrade_icon.h"

namespace vantle {
namespace {

struct pausing : screen_test {
    // Plain tests of this fixture use keys. The parameterised one below replaces the value in its
    // constructor.
    way_of_play way = way_of_play::keys;

    // Rows count from 1: row 4 has its top at 129, so the point is {240, 135}. A number outside 1
    // to 5 makes at() throw.
    static point row(int number) {
        constexpr std::array tops{39, 64, 99, 129, 172};
        return {240, tops.at(number - 1) + 6};
    }

    // Anything but the pad uses the key, so touch needs its own branch in the callers.
    void hit(key on_keys, pad_button on_pad) {
        way == way_of_play::pad ? press(on_pad) : press(on_keys);
        run();
    }

    void open() {
        if (way == way_of_play::touch)
            tap(first<menu>()->position());
        else
            hit(key::escape, pad_button::start);
        run(50);
        ASSERT_EQ(count<pause_menu>(), 1);
    }

    // Only ever moves down, and gives up silently after five presses. A row that cannot be reached
    // shows as a failed check later on.
    void select(int number) {
        for (int tries = 0; tries < 5 && first<pause_menu>()->selected_row != number; ++tries)
            hit(key::down, pad_button::down);
    }

    void choose(int number) {
        if (way == way_of_play::touch) {
            tap(row(number));
        } else {
            select(number);
            hit(key::enter, pad_button::a);
        }
        run(45);
    }

    // The sign gives the direction and the size the number of presses: -7 on a touch screen is
    // seven taps 60 pixels left of the row's middle. With keys the row is selected again before
    // each step, which costs no press once it is the current one.
    void adjust(int number, int steps) {
        for (int step = 0; step < std::abs(steps); ++step) {
            if (way == way_of_play::touch) {
                tap(row(number) + point{60 * sign(steps), 3});
                continue;
            }
            select(number);
            steps > 0 ? hit(key::right, pad_button::right) : hit(key::left, pad_button::left);
        }
    }
};

struct pausing_by : pausing, testing::WithParamInterface<way_of_play> {
    pausing_by() { way = GetParam(); }
};

TEST_P(pausing_by, continue_resumes_play_and_the_run_clock) {
    arrive_in(room_HUB_HUB);
    open();
    // Taken with the menu already open, so the 30 frames that follow must add nothing to it.
    const int clock = game().this_run_time;
    run(30);
    EXPECT_EQ(game().gamestate, game_state::paused);
    EXPECT_EQ(game().this_run_time, clock);
    choose(pause_menu::resume_row);
    EXPECT_FALSE(exists<pause_menu>());
    EXPECT_FALSE(exists<mobile_menu_side_bt>());
    EXPECT_EQ(game().gamestate, game_state::playing);
}

TEST_P(pausing_by, every_setting_changes_stops_at_its_ends_and_survives_a_restart) {
    arrive_in(room_HUB_HUB);
    open();
    choose(pause_menu::options_row);
    // More steps than the range holds, to run into its end. Seven down and one up must leave the
    // music at 10, which holds only if it stopped at 0 and did not store the surplus steps. The
    // language likewise ends one below its last value.
    adjust(pause_menu::effects_row, 8);
    adjust(pause_menu::music_row, -7);
    adjust(pause_menu::music_row, 1);
    adjust(pause_menu::language_row, 9);
    adjust(pause_menu::language_row, -1);
    adjust(pause_menu::shake_row, -1);
    adjust(pause_menu::back_row, -1);
    choose(pause_menu::back_row);
    EXPECT_EQ(first<pause_menu>()->menu_page, pause_page::main);
    // Touch has no button for leaving the menu, so it takes the resume row.
    if (way == way_of_play::touch) {
        choose(pause_menu::resume_row);
    } else {
        hit(key::escape, pad_button::b);
        run(30);
    }
    ASSERT_FALSE(exists<pause_menu>());

    relaunch();
    EXPECT_EQ(game().sfx_level, 100);
    EXPECT_EQ(game().msc_level, 10);
    EXPECT_EQ(game().language, 6);
    EXPECT_FALSE(game().screenshake);
    EXPECT_FALSE(game().fullscreen);
}

TEST_P(pausing_by, the_exit_leads_out_step_by_step_and_keeps_the_settings) {
    arrive_in(room_hub);
    ASSERT_TRUE(run_until([] { return game().world_generated; }));
    run(300);
    // Lowered so that the check after the exit can tell a refill from hit points that were never
    // lost.
    game().player_hp = 2;
    open();
    choose(pause_menu::exit_row);
    EXPECT_EQ(current_room(), room_HUB_HUB);
    EXPECT_EQ(game().player_hp, game().player_max_hp);

    run(200);
    open();
    // Changed behind the menu's back while it is open. Leaving through the exit row must still
    // keep it, first across the change of room and later across a relaunch.
    game().sfx_level = 70;
    choose(pause_menu::exit_row);
    EXPECT_EQ(current_room(), room_logo);
    EXPECT_EQ(game().sfx_level, 70);

    // Time for the logo to pass and the title to come up. There the exit ends the program instead
    // of changing rooms.
    run(700);
    open();
    game().sfx_level = 80;
    choose(pause_menu::exit_row);
    EXPECT_TRUE(session->host().ended());
    relaunch();
    EXPECT_EQ(game().sfx_level, 80);
}

INSTANTIATE_TEST_SUITE_P(all, pausing_by,
                         testing::Values(way_of_play::keys, way_of_play::pad, way_of_play::touch));

TEST_F(pausing, a_click_that_switches_full_screen_presses_nothing_else) {
    arrive_in(room_HUB_HUB);
    open();
    choose(pause_menu::options_row);
    // The mouse is fed in view coordinates, so the corner of the visible area is taken off.
    const auto on_view = [](point in_room) {
        return in_room - point{visible_area.left, visible_area.top};
    };
    // The full screen switch shares a row with the back button, 60 pixels to its left.
    const point switch_at = row(pause_menu::back_row) + point{-60, 0};
    const bool before = game().fullscreen;
    feed::move_mouse(on_view(switch_at));
    feed::set_mouse_button(mouse_button::left, true);
    run(3);
    ASSERT_NE(game().fullscreen, before);
    // As a window does: the pointer reported at its old place in the new size, on the back button.
    feed::resize_window();
    feed::move_mouse(on_view(row(pause_menu::back_row)));
    run(10);
    // The button went down on the switch and comes up over the back button. That release belongs
    // to the old click and must not turn the page.
    feed::set_mouse_button(mouse_button::left, false);
    run(5);
    EXPECT_EQ(first<pause_menu>()->menu_page, pause_page::options);
    EXPECT_NE(game().fullscreen, before);

    feed::set_mouse_button(mouse_button::left, true);
    run(3);
    feed::set_mouse_button(mouse_button::left, false);
    run(5);
    EXPECT_EQ(first<pause_menu>()->menu_page, pause_page::main) << "the next click is a press";
}

TEST_F(pausing, the_upgrade_cursor_stays_on_the_strip_and_shows_one_description) {
    arrive_in(room_HUB_HUB);
    game().upgrades_collected = {6, 7, 8};
    game().upgrades_descriptions = {22, 23, 24};
    // The icons are made from the two lists, which run in parallel, so they are rebuilt after both
    // have been filled.
    rebuild_upgrade_icons();
    const auto& cursor = *first<upgrade_ico_joystick>();
    hit(key::e, pad_button::rb);
    EXPECT_EQ(cursor.x, 120) << "it moved while hidden";

    open();
    hit(key::q, pad_button::lb);
    EXPECT_EQ(cursor.x, 120);
    // Five presses on a strip of three icons: the cursor goes from 120 to 162, the place of the
    // icon with id_n 2, and stays there.
    for (int i = 0; i < 5; ++i) hit(key::e, pad_button::rb);
    EXPECT_EQ(cursor.x, 162);
    for (const auto& icon : all<upgrade_icon>()) EXPECT_EQ(icon.text_timer > 0, icon.id_n == 2);

    // A death empties the lists under the icons.
    game().upgrades_collected.clear();
    game().upgrades_descriptions.clear();
    // The icons were not rebuilt and now have no entries behind them. One frame must be enough for
    // them to drop their text.
    run();
    for (const auto& icon : all<upgrade_icon>()) EXPECT_EQ(icon.text_timer, 0);
}

TEST(run_clock, pads_minutes_and_seconds_only) {
    EXPECT_EQ(run_clock_text(59), "0:00:00.59");
    // The clock counts 60 frames a second, and the last part is the frames left over, without
    // padding: 725 = 12 * 60 + 5 gives 12.5.
    EXPECT_EQ(run_clock_text(725), "0:00:12.5");
    EXPECT_EQ(run_clock_text((3600 + 609) * 60), "1:10:09.0");
}

} // namespace
} // namespace vantle
