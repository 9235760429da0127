/*
 * Checks what is drawn over the play: popups, hints, the boss bar, the HUD and short effects. Most
 * tests go to a quiet room, set fields of the game state directly, run some frames and then read
 * either a counter or the pixels on the screen. The two kinds of check complement each other, as a
 * counter can be right while the picture is not. Waiting times matter, since the bars and icons
 * move towards their values and a check made too soon would catch them on the way.
 */
#include "tests/screens/screen_test.h"

#include "bosses/big_boss.h"
#include "player/player_hook.h"
#include "screens/glass_destroyed.h"
#include "screens/hud_hp.h"
#include "screens/inks.h"
#include "screens/screenshake.h"
#include "upgrades/upgrade_get.h"
#include "world/prize.h"

#include <cmath>

namespace vantle {
namespace {

constexpr rect popup_area{120, 94, 356, 151};

struct overlays : screen_test {
    overlays() { game().runs = 1; }

    // The 200 frames let the arrival settle before a test sets its own state.
    void arrive_in_empty_room() {
        arrive_in(room_upgrade_get);
        game().is_upgrade_room = false;
        run(200);
    }

    /// Draws a frame and finds the lowest row of the room in `area` that shows `wanted`; -1 if
    /// none.
    int lowest_row_of(colour wanted, const rect& area) {
        remove_layer("Effect_1"); // It would posterise the colour away.
        const bitmap& screen = draw();
        // Goes up from the bottom, so the first hit is the lowest row. The bitmap starts at the
        // corner of the visible area, which is added to get room coordinates, and the mask drops
        // the byte above the colour.
        for (int y = screen.height - 1; y >= 0; --y)
            for (int x = 0; x < screen.width; ++x)
                if (area.contains({x + visible_area.left, y + visible_area.top}) &&
                    static_cast<colour>(screen.row(y)[x] & 0xffffff) == wanted)
                    return y + visible_area.top;
        return -1;
    }

    void jump_on_the_spot() {
        create<player_hook>(first<player>()->position());
        run(30);
    }
};

TEST_F(overlays, a_jump_ends_a_popup_only_once_it_has_had_its_time) {
    arrive_in_empty_room();
    game().meta_upg_to_show = 1;
    game().shard_collected_time = 1;
    run(400);
    // After 400 frames this jump is too early and the gold text must remain. The next comes 190
    // frames later, and by its end the counter must have reached 900.
    jump_on_the_spot();
    EXPECT_GT(pixels_of(ink::gold, popup_area), 100);
    run(160);
    jump_on_the_spot();
    EXPECT_GE(game().shard_collected_time, 900);
}

TEST_F(overlays, a_bonus_replaces_the_popup_of_its_third_shard) {
    arrive_in_empty_room();
    game().meta_upg_to_show = 1;
    game().shard_collected_time = 100;
    // The third shard completes a set while the popup of a shard is still running. Within two
    // frames the bonus counter must run and the shard's must be back at 0, so that the two never
    // share the place.
    game().hp_shards = 3;
    run(2);
    EXPECT_GT(game().meta_upg_collected_time, 0);
    EXPECT_EQ(game().shard_collected_time, 0);
}

TEST_F(overlays, the_reward_popup_keeps_its_words_when_the_prize_goes) {
    arrive_in_empty_room();
    game().language = 7;
    game().puzzle_room_time = 120;
    auto& reward = create<prize>({300, 60});
    run();
    EXPECT_EQ(character_count(game().puzzle_text), 10);
    // The words were taken while the prize was there. They must not be looked up again once it has
    // gone.
    reward.destroy();
    run(100);
    EXPECT_EQ(character_count(game().puzzle_text), 10);
}

TEST_F(overlays, the_map_hint_waits_for_an_empty_altar_and_goes_on_in_the_next_one) {
    arrive_in(room_upgrade_get);
    ASSERT_TRUE(exists<upgrade_get>());
    const double before = game().map_tut_text_timer;
    run(50);
    // Compared exactly: while the upgrade lies on the altar the timer may not move at all.
    EXPECT_EQ(game().map_tut_text_timer, before);

    destroy_all<upgrade_get>();
    run(100);
    // The timer gains 1.4 a frame, so 140 in 100 frames.
    EXPECT_NEAR(game().map_tut_text_timer, before + 140, 0.01);
    step_into_room(*session, room_upgrade_get_2);
    // Still over 139 in the next room, so the count was carried over and did not start again.
    EXPECT_GT(game().map_tut_text_timer, 139);
}

TEST_F(overlays, the_boss_bar_fills_a_pip_every_nine_frames) {
    step_into_room(*session, room_big_boss_1);
    run_until([] { return game().room_time == 158; });
    // Nothing on frame 158 and the first pip on the next. At the end the count must equal the
    // boss's maxhp, neither short of it nor beyond.
    EXPECT_EQ(game().intro_show_hp, 0);
    run();
    EXPECT_EQ(game().intro_show_hp, 1);
    run(200);
    EXPECT_EQ(game().intro_show_hp, first<big_boss>()->maxhp);
}

TEST_F(overlays, the_health_bar_shows_the_hit_points_in_the_colour_of_their_band) {
    struct look {
        int hp;
        colour fill;
    };
    arrive_in_empty_room();
    // With ten hit points the bar's 60 pixels give 6 to each, so 7 of them fill 42 pixels of a
    // column one pixel wide.
    game().player_max_hp = 10;
    for (const auto [hp, fill] :
         {look{9, ink::green}, {7, ink::green}, {3, ink::orange}, {2, ink::crimson}}) {
        game().player_hp = hp;
        run(300);
        // Between the sword rack, which covers the top of the bar, and the numbers.
        EXPECT_EQ(pixels_of(fill, {25, 40, 26, 99}), 6 * hp) << hp;
    }
}

TEST_F(overlays, a_thrown_sword_leaves_the_hud_from_any_slot) {
    arrive_in_empty_room();
    const auto& hud = *first<hud_hp>();
    for (const int capacity : {1, 3, 6}) {
        game().max_knifes = capacity;
        // Full, one thrown, full again: the icon must leave and also come back. With a capacity of
        // 3 the icons shown are 3, 2 and 3.
        for (const int in_hand : {capacity, capacity - 1, capacity}) {
            first<player>()->knifes = in_hand;
            run(40);
            // An icon that has left the HUD has a y of 0 or less. Only the slots within the
            // capacity are counted.
            const auto shown = std::count_if(hud.swords.begin(), hud.swords.begin() + capacity,
                                             [](point icon) { return icon.y > 0; });
            EXPECT_EQ(shown, in_hand) << capacity;
        }
    }
}

TEST_F(overlays, the_hud_comes_back_to_rest_after_a_hit_and_a_refused_bubble) {
    arrive_in_empty_room();
    const auto& hud = *first<hud_hp>();
    // Both effects start on the same frame, so they have to share the HUD's position without
    // leaving an offset behind.
    hud_show_hit();
    hud_show_not_enough_charge();
    run(10);
    EXPECT_NE(hud.position(), hud_hp::rest_position);
    // Comes while the first wobble is still running. Had it started the timer again, the HUD would
    // not be at rest five frames later.
    hud_show_hit();
    run(5);
    EXPECT_EQ(hud.timer[hud_hp::wobble_timer], 0) << "a second hit restarted the wobble";
    EXPECT_EQ(hud.angle, 0);
    EXPECT_EQ(hud.position(), hud_hp::rest_position);
}

TEST_F(overlays, every_hit_point_hangs_the_same_whole_pixels_on_the_health_bar) {
    struct bar {
        int most;
        int hp;
        colour fill;
        int last_row; ///< Below the HUD's top.
    };
    arrive_in_empty_room();
    const point hud = first<hud_hp>()->position();
    // 60 pixels shared out and rounded, that many for each hit point and three more for the bar's
    // end, from row 26. The dark track ends at row 89, where the numbers begin; none of them here
    // takes the bar's colour.
    for (const auto [most, hp, fill, last_row] :
         {bar{8, 8, ink::green, 93}, bar{8, 7, ink::green, 85}, bar{8, 5, ink::orange, 69},
          bar{8, 2, ink::crimson, 45}, bar{10, 5, ink::orange, 59}, bar{9, 9, ink::green, 92},
          bar{11, 11, ink::green, 84}, bar{13, 13, ink::green, 94}, bar{16, 12, ink::green, 77},
          bar{20, 20, ink::green, 89}}) {
        // For 9 hit points 60 / 9 = 6.67 rounds to 7, so a full bar ends at row 26 + 63 + 3 = 92.
        // For 11, 5.45 rounds to 5 and the end is at 26 + 55 + 3 = 84. Rounding the whole length
        // instead of the share would give other rows.
        game().player_max_hp = most;
        game().player_hp = hp;
        run(300); // The trailing bar has caught up.
        // The edge line covers the left column but for the bar's end.
        const rect bar_columns{hud.x + 12, hud.y, hud.x + 15, hud.y + 110};
        EXPECT_EQ(lowest_row_of(fill, bar_columns) - hud.y, last_row) << hp << " of " << most;
    }
}

TEST_F(overlays, a_lost_hit_point_shortens_the_health_bar_at_once_and_its_trail_follows) {
    arrive_in_empty_room();
    const auto& hud = *first<hud_hp>();
    const rect bar_columns{hud.x + 12, hud.y, hud.x + 15, hud.y + 110};
    run(600); // The trail has caught up with the full bar.
    ASSERT_EQ(lowest_row_of(ink::green, bar_columns) - hud.y, 93);
    game().player_hp = 7;
    // No frame is run after the change, as the search draws one itself. The bar must already be
    // short in it: 7 * 8 = 56 pixels, ending at row 26 + 56 + 3 = 85.
    EXPECT_EQ(lowest_row_of(ink::green, bar_columns) - hud.y, 85);
    EXPECT_GT(lowest_row_of(ink::orange, bar_columns) - hud.y, 85) << "no trail under the bar";
    // It closes 2.5 percent of its gap to the bar's 56 pixels a frame: two frames so far.
    EXPECT_NEAR(hud.orange_seg, 56 + 8 * std::pow(0.975, 2), 0.001);
    // With the two frames drawn by the searches this makes 60. The gap has then shrunk from 8
    // pixels to about 1.75, too little for a row of the trail to show.
    run(58);
    EXPECT_NEAR(hud.orange_seg, 56 + 8 * std::pow(0.975, 60), 0.001);
    EXPECT_EQ(lowest_row_of(ink::orange, bar_columns), -1) << "the trail stayed in sight";
}

TEST_F(overlays, a_shake_rolls_for_its_length_and_leaves_the_view_level) {
    const auto rolled_frames = [this](int length) {
        shake_screen(length);
        int rolled = 0;
        // Five frames more than the shake's length, so that one which rolls on too long is counted
        // as well.
        for (int frame = 0; frame < length + 5; ++frame) {
            run();
            rolled += game().camera_angle != 0;
        }
        return rolled;
    };
    // The view rolls for three frames fewer than the length asked for.
    EXPECT_EQ(rolled_frames(6), 3);
    EXPECT_EQ(rolled_frames(60), 57);

    shake_screen(60);
    run(10);
    // Switched off with about 50 frames of the long shake left. A count of 0 shows that the
    // setting stops both that one and the new one.
    game().screenshake = false;
    EXPECT_EQ(rolled_frames(6), 0);
}

TEST_F(overlays, the_glass_ring_is_gone_after_thirteen_frames) {
    create<glass_destroyed>(room_centre);
    run(12);
    EXPECT_TRUE(exists<glass_destroyed>());
    run();
    EXPECT_FALSE(exists<glass_destroyed>());
}

} // namespace
} // namespace vantle
