/*
 * Fires single shots into the hall and checks how they move, meet walls, wound the hero or get
 * turned back. Shots move in short bursts, at launch and again on a landing or a throw, so several
 * tests let the launch burst run out before they take a turn. Hits are read from the hero's lost
 * hit points, and the price of a deflection from slow_cooldown. A handle turns false once its shot
 * is destroyed.
 */
#include "enemies/bullet_not_spawn.h"
#include "player/defences.h"
#include "player/slow_collider.h"
#include "tests/enemies/hall.h"

#include <vector>

namespace vantle {
namespace {

struct bullets : hall_test {
    /// Far enough to come to rest on the hero.
    handle<bullet> fire_at_hero(bullet_type type) {
        return fire(type, hero().position() + point{45, 0}, 180);
    }

    // Waits up to 200 frames for the burst to begin, then notes the speed once a frame until spd
    // is back to 0. A shot that does not start gives an empty list, which expect_window reports as
    // a wrong length.
    std::vector<double> speeds_until_rest(const bullet& shot) {
        std::vector<double> speeds;
        if (!run_until([&] { return shot.spd > 0; }, 200)) return speeds;
        for (; shot.spd > 0; run(1)) speeds.push_back(shot.speed);
        return speeds;
    }

    // Takes only the rising speeds and adds the slowdown of 0.2 a frame: {1.4, 2.8, 4.2} goes on
    // with 4.0, 3.8 and so on down to 0.2, 23 values in all. The limit is 0.21 because rounding
    // may leave the last value just above 0.2, and one more near 0 would spoil the count.
    static void expect_window(const std::vector<double>& speeds, std::vector<double> expected) {
        while (expected.back() > 0.21) expected.push_back(expected.back() - 0.2);
        ASSERT_EQ(speeds.size(), expected.size());
        for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-6);
    }

    static int wounds() { return game().player_max_hp - game().player_hp; }
};

TEST_F(bullets, a_shot_moves_once_at_launch_once_a_landing_and_once_a_throw) {
    auto shot = fire(bullet_type::pistol, {170, 150}, 0);
    expect_window(speeds_until_rest(*shot), {1.4, 2.8, 4.2});
    run(120);
    // The three rising speeds add up to 8.4 and the slowdown from 4.0 to 0.2 adds 42, so the shot
    // rests at 220.4.
    EXPECT_NEAR(shot->x, 170 + 8.4 + 42, 1e-6);

    // The jump is only started here, because take_turn runs 60 frames after the hop and the 25
    // frames of this burst would be over unseen.
    ASSERT_TRUE(pad.start_jump(ceiling_spot));
    expect_window(speeds_until_rest(*shot), {1.5, 3.0, 4.5});
    EXPECT_EQ(shot->turns_alive, 1);

    // The throw comes at the end of a frame, so its window is three frames long as well.
    ASSERT_TRUE(pad.throw_toward(floor_spot));
    expect_window(speeds_until_rest(*shot), {1.5, 3.0, 4.5});
    EXPECT_EQ(shot->turns_alive, 2);
}

TEST_F(bullets, with_two_moves_a_turn_only_a_boss_shot_moves_on_every_landing) {
    game().move_per_turn = 2;
    game().player_hp = 3;
    auto regular = fire(bullet_type::ghost, {170, 150}, 0);
    auto from_boss = fire(bullet_type::ghost, {170, 150}, 0);
    from_boss->creator_name = bullet_source::boss;
    take_turn();
    EXPECT_EQ(regular->x, from_boss->x);
    const double resting = regular->x;
    take_turn();
    EXPECT_EQ(regular->x, resting);
    EXPECT_GT(from_boss->x, resting + 20);
}

TEST_F(bullets, a_sniper_beam_lunges_once_a_turn_and_dies_on_the_wall) {
    auto beam = fire(bullet_type::sniper2, {200, 150}, 0);
    run(30);
    const double tail = beam->x;
    const double length = beam->xscale;
    take_turn();
    EXPECT_NEAR(beam->x - tail, 20, 1e-6);
    EXPECT_NEAR(beam->xscale - length, 55.0 / 6, 1e-6);
    take_turn();
    EXPECT_FALSE(beam);
}

TEST_F(bullets, walls_stop_bounce_or_pass_a_shot_by_its_type) {
    auto plain = fire(bullet_type::pistol, {375, 170}, 0);
    auto bouncing = fire(bullet_type::rebound, {375, 170}, 0);
    auto ghost = fire(bullet_type::ghost, {375, 170}, 0);
    run(40);
    EXPECT_FALSE(plain);
    EXPECT_GT(ghost->x, 400);
    ASSERT_TRUE(bouncing);
    EXPECT_EQ(bouncing->wall_rebound_count, 1);
    EXPECT_LT(bouncing->x, 390);

    // The ghost has left the hall and the bouncing shot has not, so both need a bounded wait of 30
    // turns to expire. The rectangle is the hall widened by 5 px on each side.
    for (int turn = 0; turn < 30 && (bouncing || ghost); ++turn) {
        hero().iframe = 2;
        take_turn();
        if (bouncing) {
            EXPECT_TRUE((rect{75, 115, 405, 225}.contains(bouncing->position())));
        }
    }
    EXPECT_FALSE(bouncing);
    EXPECT_FALSE(ghost);
}

TEST_F(bullets, every_type_hurts_and_two_at_once_hurt_only_once) {
    using enum bullet_type;
    for (const auto type : {pistol, rebound, shield, ghost, sniper2, laser_line, melee}) {
        // Each type starts from full health, no charge and no iframe. Otherwise the wound from the
        // previous type would be counted again, or its after-effects could shield the hero from
        // this pair.
        game().player_hp = game().player_max_hp;
        game().slow_cooldown = 0;
        hero().iframe = 0;
        for (int twice = 0; twice < 2; ++twice) fire(type, hero().position() + point{12, 0}, 180);
        run(30);
        EXPECT_EQ(wounds(), 1) << static_cast<int>(type);
        destroy_all<bullet>();
    }
}

TEST_F(bullets, the_sword_sends_a_shot_at_the_nearest_enemy_for_one_bubble_of_charge) {
    auto foe = add(enemy_kind::fly, in_the_way);
    game().bullet_deflect = true;
    game().slow_cooldown = 10;
    auto shot = fire_at_hero(bullet_type::pistol);
    ASSERT_TRUE(run_until([&] { return shot->deflected; }, 30));
    EXPECT_NEAR(shot->direction, shot->direction_to(*foe), 15);
    EXPECT_EQ(wounds(), 0);
    EXPECT_EQ(game().slow_cooldown, 0);

    // The first deflection used up the charge, so the same shot now gets through.
    fire_at_hero(bullet_type::pistol);
    run(30);
    EXPECT_EQ(wounds(), 1);
}

TEST_F(bullets, a_guarding_hero_is_safe_from_a_blast_but_not_from_a_ghost) {
    game().bullet_deflect = true;
    game().slow_cooldown = 10;
    fire(bullet_type::melee, hero().position(), 0);
    run(30);
    EXPECT_EQ(wounds(), 0);
    EXPECT_FALSE(exists<bullet>());

    fire(bullet_type::ghost, hero().position() + point{20, 0}, 180);
    run(30);
    EXPECT_EQ(wounds(), 1);
}

TEST_F(bullets, an_answered_laser_kills_the_nearest_enemy) {
    auto foe = add(enemy_kind::fly, in_the_way);
    hero().iframe = 1;
    game().slow_cooldown = 10;
    fire_at_hero(bullet_type::sniper2);
    EXPECT_TRUE(run_until([&] { return !foe; }, 90));
    EXPECT_EQ(wounds(), 0);
}

TEST_F(bullets, the_parry_zone_turns_a_volley_back_for_one_price) {
    game().bullet_deflect = game().parry_2 = true;
    game().slow_cooldown = 10;
    const handle<bullet> volley[] = {fire_at_hero(bullet_type::pistol),
                                     fire_at_hero(bullet_type::pistol)};
    run(30);
    // If each shot cost a charge of its own, the second would find none left and wound the hero.
    for (const auto& shot : volley) EXPECT_TRUE(shot && shot->deflected);
    EXPECT_EQ(wounds(), 0);
    EXPECT_EQ(game().slow_cooldown, 0);
}

TEST_F(bullets, a_shot_in_a_bubble_stays_put_through_a_landing) {
    create<slow_collider>(far_air);
    run(30);
    auto shot = fire(bullet_type::pistol, far_air, 180);
    take_turn();
    // Outside a bubble the launch alone would carry a pistol shot about 50 px.
    EXPECT_NEAR(shot->x, far_air.x, 2);
}

TEST_F(bullets, the_safe_lane_clears_only_the_ghosts_near_its_row) {
    auto& lane = place<bullet_not_spawn>({.at = {240, 140}, .xscale = 50, .yscale = 0.4});
    lane.horizontal = true;
    auto in_lane = fire(bullet_type::ghost, {440, 140}, 180);
    auto beside = fire(bullet_type::ghost, {440, 160}, 180);
    run(5);
    EXPECT_FALSE(in_lane);
    EXPECT_TRUE(beside);
}

} // namespace
} // namespace vantle
