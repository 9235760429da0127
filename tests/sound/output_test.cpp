#include "bosses/big_boss.h"
#include "enemies/enemy.h"
#include "platform/voices.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "screens/pause_menu.h"
#include "tests/sound/listener.h"
#include "tests/support/hero_input.h"

namespace vantle {
namespace {

constexpr double alike = 0.02;
constexpr sound_id quiet = msc_main_no_enemies;
constexpr sound_id full = msc_main;
/// The default setting of a half counts twice: for the layer and for all music.
constexpr double usual = 0.25;
/// The full layer's own gain of 1 under the music setting: nothing turns it down before a jump.
constexpr double untouched = 0.5;

/// A fight is under way but the hero has not jumped yet, all music at that share of its volume.
std::vector<mixed_track> before_the_first_jump(double share = 1) {
    return {{quiet, usual * share}, {full, untouched * share}};
}

struct music_output : listening_test {
    music_output() {
        start_in_room(room_1_4);
        game().sfx_level = 0;
        listen(3);
    }

    void start_fight() {
        ASSERT_TRUE(exists<enemy>());
        game().player_jumped = true;
    }
    /// The cross-fade takes 0.7 s; this hears the tenth of a second round its middle, where the
    /// quiet layer is half way to or from silence and the full one half way between those gains.
    double mismatch_half_way(double full_from, double full_to) {
        listen(0.3);
        return mismatch({{quiet, usual / 2}, {full, (full_from + full_to) / 2}});
    }
};

TEST_F(music_output, cross_fades_at_the_start_and_the_end_of_a_fight) {
    EXPECT_LT(mismatch(before_the_first_jump()), alike);
    EXPECT_GT(mismatch({{quiet, usual}}), 10 * alike);

    start_fight();
    EXPECT_LT(mismatch_half_way(untouched, usual), alike);
    listen(0.4);
    EXPECT_LT(mismatch({{full, usual}}), alike);

    destroy_all<enemy>();
    EXPECT_LT(mismatch_half_way(usual, 0), alike);
    listen(0.4);
    EXPECT_LT(mismatch({{quiet, usual}}), alike);
}

TEST_F(music_output, sinks_in_a_bubble_and_is_still_in_step_in_the_next_room) {
    game().slow_cooldown = hero_state::charge_per_bubble;
    play("key space down");
    listen(0.1);
    play("key space up");
    listen(7);
    ASSERT_TRUE(exists<slow_collider>());
    EXPECT_LT(mismatch(before_the_first_jump(), 0.43), alike);

    step_into_room(*session, room_2_4);
    listen(9);
    start_fight();
    EXPECT_LT(mismatch_half_way(untouched, usual), alike);
}

TEST_F(music_output, drops_to_a_third_in_the_pause_menu) {
    open_pause_menu();
    listen(0.5);
    EXPECT_LT(mismatch(before_the_first_jump(1.0 / 3)), alike);
}

TEST_F(music_output, is_silent_with_both_volumes_at_zero) {
    game().msc_level = 0;
    listen(0.1);
    play_sound(snd_final_explosion);
    EXPECT_LT(peak(listen(1)), 1e-4);
    game().sfx_level = 10;
    EXPECT_GT(peak(listen(0.2)), 1e-3);
}

TEST_F(music_output, plays_on_unbroken_through_a_hit_stop) {
    const int before = game().room_time;
    hit_stop(3, 2);
    EXPECT_LT(mismatch(before_the_first_jump(), 1, 2), alike / 10);
    EXPECT_LT(game().room_time - before, 45);
}

TEST_F(music_output, loops_without_losing_a_sample) {
    const double position = std::ranges::find(running_voices(), quiet, &voice::sound)->position;
    listen(info(quiet).seconds - position - 0.5);
    EXPECT_LT(mismatch(before_the_first_jump(), 1, 1), alike / 10);
}

TEST_F(music_output, comes_back_in_step_after_the_machine_stalls) {
    output->render(3);
    listen(0.2);
    start_fight();
    EXPECT_LT(mismatch_half_way(untouched, usual), alike);
}

using loud_output = listening_test;

TEST_F(loud_output, a_boss_dies_at_full_volume_without_clipping) {
    game().msc_level = game().sfx_level = settings::max_volume;
    start_in_room(room_big_boss_1);
    ASSERT_TRUE(run_until([] { return exists<big_boss>() && game().room_time > 400; }));
    ASSERT_TRUE(hero_input{*this}.pass_turn());
    ASSERT_TRUE(is_playing(msc_boss_fight));

    first<big_boss>()->hp = 0;
    for (const sound_id sound : {snd_hit, snd_player_hit, snd_shotgun_shoot}) play_sound(sound);
    const recording death = listen(8);
    EXPECT_FALSE(exists<big_boss>());
    EXPECT_GT(peak(death), 0.5);
    EXPECT_LE(peak(death), 1.0);
    // Clipping would flatten the crests; the limiter lets only their tips near the top.
    const auto at_top = [](float a, float b) { return std::abs(a) > 0.999 && std::abs(b) > 0.999; };
    int flat = 0;
    for (std::size_t i = 4; i < death.size(); ++i) flat += at_top(death[i - 4], death[i]);
    EXPECT_EQ(flat, 0);
}

} // namespace
} // namespace vantle
