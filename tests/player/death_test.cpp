/*
 * Strikes the hero directly and follows what comes of it, from a blow that is survived to one that
 * ends the run. After a final blow the hero is kept beyond the right edge of the room while the
 * portal runs, and then the castle starts with the run counted and the health full. The tests let
 * two frames pass after such a blow before they look at its effects.
 */
#include "player/death.h"
#include "player/hurt.h"
#include "player/knife.h"
#include "player/particles.h"
#include "player/player_hook.h"
#include "player/slow_collider.h"
#include "player/touch_buttons.h"
#include "player/touch_stick.h"
#include "screens/inks.h"
#include "tests/player/arena.h"

namespace vantle {
namespace {

using death = arena_test;

TEST_F(death, a_blow_is_answered_and_the_next_waits_two_landings) {
    // These two flags account for the five knives and the one slow_collider counted below.
    game().retribution = game().slow_when_damage = true;
    hurt_hero();
    EXPECT_EQ(game().player_hp, 7);
    EXPECT_EQ(count<knife>(), 5);
    EXPECT_EQ(count<slow_collider>(), 1);
    destroy_all<slow_collider>();
    for (int landing = 0; landing < 2; ++landing) {
        EXPECT_FALSE(hero_can_be_hurt());
        ASSERT_TRUE(pad.pass_turn());
    }
    EXPECT_TRUE(hero_can_be_hurt());
}

TEST_F(death, the_final_one_counts_the_run_and_leads_to_a_whole_hero_in_the_castle) {
    // The jump is begun but not finished, so the blow falls in mid-flight with the hook still
    // there.
    ASSERT_TRUE(pad.start_jump(ceiling_spot));
    run(2);
    hurt_hero({.damage = 8});
    run(2);
    EXPECT_TRUE(exists<player_dead>() && exists<death_portal>());
    ASSERT_TRUE(exists<player_hook>());
    EXPECT_FALSE(first<player_hook>()->visible) << "the mark of the cut jump stays on the screen";
    run(300);
    EXPECT_TRUE(exists<death_portal>());
    EXPECT_GT(hero().x, room_width) << "the jump it died in is not finished";
    // The room clock is back at 0 when the next room starts, which marks the end of the death.
    ASSERT_TRUE(run_until([] { return game().room_time == 0; }, 110));
    EXPECT_EQ(current_room(), room_HUB_HUB);

    EXPECT_EQ(game().runs, 2);
    EXPECT_EQ(game().player_hp, 8);
    // The hero must still be able to take a turn well after its return, not just be present.
    run(300);
    EXPECT_TRUE(pad.pass_turn());
}

TEST_F(death, the_final_one_leaves_the_touch_controls_up_and_lets_a_popup_run_on) {
    // The first line, which the portal leaves in sight.
    constexpr rect popup_line{120, 95, 356, 107};
    game().meta_upg_to_show = 2;
    // A touch player, who sees every control.
    feed::touch(0, {20, 20});
    run(2);
    feed::lift(0);
    run(100);
    ASSERT_TRUE(first<mobile_stick>()->visible && first<jump_button>()->shown);
    game().shard_collected_time = 110; // Its first words typed.
    hurt_hero({.damage = 8});
    run(2);
    const double popup_clock = game().shard_collected_time;
    // Typing is measured by counting gold pixels in the line, so a growing count means new
    // letters.
    const int typed = pixels_of(ink::gold, popup_line);
    run(100);
    EXPECT_NEAR(game().shard_collected_time, popup_clock + 101 * 0.6, 0.01);
    EXPECT_GT(pixels_of(ink::gold, popup_line), typed + 100) << "the popup stopped typing";
    // The hero is only out of the room, so the controls stay for it until the portal.
    EXPECT_TRUE(first<mobile_stick>()->visible && first<jump_button>()->shown);
}

TEST_F(death, a_finger_on_the_controls_through_the_final_one_does_not_bring_the_hero_back) {
    hero_input finger{*this, hero_input::device::touch};
    // A bubble needs a charge of 10, so with 30 those presses are not refused for lack of charge.
    game().slow_cooldown = 30;
    hurt_hero({.damage = 8});
    run(2);
    const point aims[]{ceiling_spot, left_wall_spot, right_wall_spot};
    for (int press = 0; press < 9; ++press) {
        // Aim and button step together: the ceiling goes with a jump, the left wall with a throw
        // and the right wall with a bubble, three times each.
        finger.aim_at(aims[press % 3]);
        if (press % 3 == 0) finger.press_jump();
        if (press % 3 == 1) finger.press_throw();
        if (press % 3 == 2) finger.press_bubble();
        finger.let_go();
        // The checks below mean something only while the death still runs, so the loop stops if it
        // has ended.
        ASSERT_GT(game().dead_time, 0) << press;
        EXPECT_TRUE(first<mobile_stick>()->visible && first<jump_button>()->shown) << press;
        EXPECT_GT(hero().x, room_width) << press;
    }
    ASSERT_TRUE(run_until([] { return game().room_time == 0; }, 400));
    EXPECT_EQ(game().runs, 2);
    EXPECT_EQ(game().player_hp, game().player_max_hp);
}

TEST_F(death, a_spared_one_leaves_the_hero_in_place_and_gathers_its_shreds) {
    game().curse_one_more_time = true;
    hurt_hero({.damage = 8});
    run(2);
    EXPECT_EQ(count<player_dead_particles>(), 15);
    // By now the shreds must be gone. The run count stays at 1, where a real death makes it 2.
    run(330);
    EXPECT_FALSE(exists<player_dead_particles>() || exists<player_dead>());
    EXPECT_EQ(hero().position(), floor_spot);
    EXPECT_EQ(game().runs, 1);
}

} // namespace
} // namespace vantle
