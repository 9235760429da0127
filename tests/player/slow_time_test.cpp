/*
 * Covers the two ways in which time is held up: a bubble that freezes what is inside it for some
 * turns, and a hit-stop that lowers the frame rate for a few frames. Bubbles are cast with the
 * controls in one test and created directly in the others.
 */
#include "player/hurt.h"
#include "player/knife.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "tests/player/arena.h"
#include "upgrades/ap_orb.h"

namespace vantle {
namespace {

using slow_time = arena_test;

TEST_F(slow_time, a_bubble_is_cast_only_with_charge_and_something_to_freeze_on_every_device) {
    using device = hero_input::device;
    for (const auto used : {device::pad, device::mouse_and_keys, device::touch}) {
        hero_input input{*this, used};
        // Sets the charge, presses and tells whether a bubble exists. The calls vary one condition
        // at a time: enough charge with nothing to freeze, then an orb with too little charge,
        // then both.
        const auto casts = [&](double charge) {
            game().slow_cooldown = charge;
            run(20);
            input.press_bubble();
            return exists<slow_collider>();
        };
        EXPECT_FALSE(casts(10));
        create<ap_orb>({260, 140});
        EXPECT_FALSE(casts(9));
        EXPECT_TRUE(casts(10)) << static_cast<int>(used);
        EXPECT_EQ(game().slow_cooldown, 0);
        // A bubble left over would make the next device's first cast seem to succeed.
        destroy_all<slow_collider>();
        destroy_all<ap_orb>();
    }
}

TEST_F(slow_time, a_bubble_freezes_for_four_jumps_and_then_shrinks_away) {
    // The bubble is created directly here, so the flag is set by hand, and the end of the test
    // sees it cleared.
    game().slow = true;
    create<slow_collider>({220, 170});
    for (int jump = 0; jump < 4; ++jump) {
        run(90);
        EXPECT_TRUE(is_frozen(hero())) << jump;
        ASSERT_TRUE(pad.pass_turn());
    }
    ASSERT_TRUE(exists<slow_collider>());
    // After the fourth turn the bubble still exists but no longer freezes the hero, and it takes
    // further frames to vanish.
    EXPECT_FALSE(is_frozen(*first<slow_collider>()) || is_frozen(hero()));
    run(114);
    EXPECT_FALSE(exists<slow_collider>() || game().slow);
}

TEST_F(slow_time, a_frozen_sword_does_not_fly_or_drop) {
    create<slow_collider>({220, 170});
    run(90);
    ASSERT_TRUE(pad.throw_toward(ceiling_spot));
    const point place = first<knife>()->position();
    ASSERT_TRUE(pad.jump_to(right_wall_spot));
    ASSERT_TRUE(exists<knife>());
    // A landing turns a hanging sword into one to pick up, so staying a knife in the same place
    // shows that it is frozen.
    EXPECT_EQ(first<knife>()->position(), place);
}

/// Makes one hit-stop of three frames, from the handler chosen.
struct striker : object<striker> {
    int phase = 0;

    void strike(int now) {
        // Four handlers call this with their own number, and only the chosen one acts, once,
        // before the object goes.
        if (now != phase) return;
        hit_stop(3);
        destroy();
    }
    void on_frame_begin() override { strike(0); }
    void on_frame() override { strike(1); }
    void on_frame_end() override { strike(2); }
    void on_draw() override { strike(3); }
};

TEST_F(slow_time, a_hit_stop_lasts_its_frames_whichever_phase_made_it) {
    for (int phase = 0; phase < 4; ++phase) {
        create<striker>().phase = phase;
        int slowed = 0;
        for (int frame = 0; frame < 8; ++frame) {
            run();
            if (frame_rate() == 6) ++slowed;
        }
        EXPECT_EQ(slowed, 3) << phase;
        EXPECT_EQ(frame_rate(), 60);
    }
}

TEST_F(slow_time, a_spared_death_during_a_hit_stop_does_not_leave_the_game_crawling) {
    game().curse_one_more_time = true;
    // Four of the seven frames have run at the final check, so a rate of 60 cannot come from the
    // stop running out.
    hit_stop(7);
    run(2);
    hurt_hero({.damage = 99});
    run(2);
    EXPECT_GT(game().player_hp, 0);
    EXPECT_EQ(frame_rate(), 60);
}

} // namespace
} // namespace vantle
