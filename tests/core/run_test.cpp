/*
 * Follows a run through deaths, shard bonuses, combos, rising difficulty and healing, and listens
 * to the music that goes with it. Most tests set a counter or timer close to the moment of
 * interest and then run an exact number of frames, so a change of even one frame in the game's
 * timing can fail them. The music tests read gains instead, after enough frames for the fades to
 * finish.
 */
#include "bosses/boss_object.h"
#include "enemies/enemy.h"
#include "player/death.h"
#include "player/slowmotion.h"
#include "tests/support/hero_input.h"
#include "tests/support/world_test.h"
#include "world/map_player.h"

namespace vantle {
namespace {

using a_run = world_test;

TEST_F(a_run, one_more_time_spares_the_first_death_only) {
    start_in_cleared_room(room_5_4);
    auto& g = game();
    g.curse_one_more_time = g.pierce_knife = true;
    // The first death falls into a hit stop, which changes the frame rate. Being spared must bring
    // the normal rate back.
    hit_stop(7);
    run();
    g.player_hp = -1;
    run();
    EXPECT_EQ(g.player_hp, 5);
    // The spared hero pays with an upgrade and goes on with 5 points.
    EXPECT_FALSE(g.pierce_knife);
    EXPECT_FALSE(exists<player_dead>());
    EXPECT_EQ(frame_rate(), normal_frame_rate);

    run(5);
    g.player_hp = 0;
    run();
    EXPECT_TRUE(exists<player_dead>());
    EXPECT_FALSE(exists<map_player>());
    ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
    // The hub needs one frame of its own before health is back at the usual 8.
    run();
    EXPECT_EQ(g.player_hp, 8);
    EXPECT_EQ(g.player_dead_times_max, 1);
}

TEST_F(a_run, three_shards_make_a_bonus_that_shows_after_the_pickup) {
    start_in_cleared_room(room_5_4);
    auto& g = game();
    g.hp_shards = g.jump_shards = g.knifes_shards = g.slow_shards = 3;
    g.meta_reset = 45;
    // The bonus comes on the 44th frame: after 43 the maximum is still 8, and one frame later it
    // is 9. All four kinds of shard are turned in together.
    run(43);
    EXPECT_EQ(g.player_max_hp, 8);
    run();
    EXPECT_EQ(g.player_max_hp, 9);
    EXPECT_EQ(g.max_hook_distance, 110);
    EXPECT_EQ(g.max_knifes, 2);
    EXPECT_EQ(g.slow_bubbles_max, 2);
    EXPECT_EQ(g.hp_shards, 0);
}

TEST_F(a_run, a_combo_runs_out_but_not_behind_the_map) {
    start_in_cleared_room(room_5_4);
    auto& g = game();
    g.combo_time_decrease = 1.2;
    g.combo_counter = 6;
    g.combo_timer = 360;
    g.map_toggle = true;
    run(20);
    g.map_toggle = false;
    // At 1.2 a frame, 360 lasts for about 300 frames. The 20 behind the map and these 298 make
    // 318, so the combo is still alive only because the map stops the timer.
    run(298);
    EXPECT_EQ(g.combo_counter, 6);
    run();
    EXPECT_EQ(g.combo_counter, 0);
    // The count moves to the register before it is cleared, and the hero's healing timer starts on
    // the same frame.
    EXPECT_EQ(g.combo_register, 6);
    EXPECT_EQ(hero().timer[combo_heal_timer], 15);
}

TEST_F(a_run, difficulty_rises_with_fights_up_to_its_cap) {
    start_in_room(room_5_4);
    ASSERT_TRUE(run_until([] { return exists<enemy>(); }));
    auto& g = game();
    for (const auto& [furthest, cap] : {std::pair{1, 7}, {4, 9}}) {
        g.max_world_reached = furthest;
        for (int roll = 0; roll < 30; ++roll) {
            // Set to 119, the counter comes due on the next frame, so 30 rolls take 30 frames and
            // are enough to reach the cap. The level carries over: the second pass only climbs
            // from 7 to 9.
            g.time_without_enemies = 119;
            run();
        }
        EXPECT_EQ(g.level, cap);
    }
}

TEST_F(a_run, survival_and_the_kinder_curses_give_their_due_once_a_room) {
    start_in_world();
    auto& g = game();
    g.survival = g.curse_blind_heal = g.curse_ap_double_shot = true;
    // Every visit begins with 1 point of health. The first two give back one point and the third
    // gives two, so one of the effects comes due only on the third room.
    for (const int hp_afterwards : {2, 2, 3}) {
        g.player_hp = 1;
        g.slow_cooldown = 0;
        step_into_room(*session, room_5_4);
        ASSERT_TRUE(run_until([&] { return g.room_time == 260; }));
        EXPECT_EQ(g.player_hp, hp_afterwards);
        EXPECT_EQ(g.slow_cooldown, g.slow_max);
    }
}

using music = world_test;

TEST_F(music, follows_the_fight) {
    start_in_room(room_5_4);
    // As a death half way through a fade leaves it: the layer comes back in at that gain.
    set_sound_gain(msc_main, 0.3);
    run(200);
    ASSERT_TRUE(exists<enemy>());
    // The layers play together and differ only in gain, so a silent one must still be playing.
    for (const sound_id layer : {msc_main, msc_main_no_enemies, msc_miniboss})
        EXPECT_TRUE(is_playing(layer));
    EXPECT_NEAR(sound_gain(msc_main), 0.3, tolerance);
    EXPECT_NEAR(sound_gain(msc_main_no_enemies), 0.5, tolerance);
    EXPECT_NEAR(sound_gain(msc_miniboss), 0, tolerance);

    // Enemies alone do not bring in the fight layer; the hero's first jump does. The two layers
    // then swap gains within 45 frames, and swap back once the enemies are gone.
    game().player_jumped = true;
    run(45);
    EXPECT_NEAR(sound_gain(msc_main), 0.5, tolerance);
    EXPECT_NEAR(sound_gain(msc_main_no_enemies), 0, tolerance);

    destroy_all<enemy>();
    run(45);
    EXPECT_NEAR(sound_gain(msc_main), 0, tolerance);
    EXPECT_NEAR(sound_gain(msc_main_no_enemies), 0.5, tolerance);
}

TEST_F(music, altars_minibosses_and_bosses_are_each_heard_alone) {
    const auto heard = [] {
        std::vector<sound_id> tracks;
        for (const sound_id track :
             {msc_main, msc_main_no_enemies, msc_miniboss, msc_upgrade_room, msc_boss_fight})
            if (is_playing(track) && sound_gain(track) > 0) tracks.push_back(track);
        return tracks;
    };
    start_in_room(room_5_4);
    run(200);
    // The altar comes up twice, so that its track must also take over from a miniboss's and start
    // a second time.
    for (const auto& [room, track] : {std::pair{room_upgrade_get, msc_upgrade_room},
                                      {room_boss_a1, msc_miniboss},
                                      {room_upgrade_get, msc_upgrade_room},
                                      {room_big_boss_1, msc_boss_fight}}) {
        start_in_room(room);
        run(600);
        if (game().is_big_boss_room) hero_input{*this}.pass_turn();
        EXPECT_EQ(heard(), std::vector{track});
        destroy_all<boss_object>(); // Nobody leaves a miniboss alive.
        run(10);
    }
}

TEST_F(music, yields_to_a_shard_a_pause_and_another_window) {
    const auto gain_after = [this](int frames) {
        run(frames);
        return group_gain(audio_group::music);
    };
    game().fade_out_music = 1200;
    // The music is still silent after 599 frames and back at its 0.5 by frame 614.
    EXPECT_NEAR(gain_after(599), 0, tolerance);
    EXPECT_NEAR(gain_after(15), 0.5, tolerance);
    game().gamestate = game_state::paused;
    // A pause cuts the gain to a third, from 0.5 to about 0.17. Losing the window's focus silences
    // the effects too.
    EXPECT_NEAR(gain_after(1), 0.5 / 3, tolerance);
    feed::set_focus(false);
    EXPECT_EQ(gain_after(1), 0);
    EXPECT_EQ(group_gain(audio_group::effects), 0);
}

} // namespace
} // namespace vantle
