/*
 * Brings enemies to the point of firing and checks when, what and where they shoot, and what
 * summoners and shield shots leave behind. The firing counter goes from ready_turn, where the
 * enemy flashes, to firing_turn on the hero's landing, and the volley follows some frames later.
 * Most tests set the counter themselves to skip the turns before that.
 */
#include "enemies/enemy_spawner.h"
#include "enemies/penguin_head.h"
#include "enemies/shield.h"
#include "enemies/spawn_effects.h"
#include "player/player_shoot_point.h"
#include "tests/enemies/hall.h"

namespace vantle {
namespace {

using enemy_shooting = hall_test;

TEST_F(enemy_shooting, every_armed_kind_warns_and_fires_its_volley_after_the_next_landing) {
    using enum enemy_kind;
    struct volley {
        enemy_kind kind;
        bullet_type type;
        int bullets;
    };
    const volley volleys[] = {
        {normal, bullet_type::pistol, 1},
        {normal_shotgun, bullet_type::pistol, 5},
        {sniper, bullet_type::sniper2, 1},
        {two_hp, bullet_type::rebound, 3},
        {fly, bullet_type::pistol, 1},
        {fly_shotgun, bullet_type::pistol, 4},
        {small_fly, bullet_type::melee, 1},
        {sniper_line, bullet_type::sniper2, 1},
        {three_in_one, bullet_type::melee, 1},
        {shielder, bullet_type::shield, 1},
        {fly_shotgun_2hp, bullet_type::pistol, 6},
        {three_in_one_shotgun, bullet_type::pistol, 6},
        {wall_crawler, bullet_type::ghost, 1},
    };
    for (const auto& [kind, type, bullets] : volleys) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto foe = add(kind, far_floor);
        game().level = 3;
        rouse(*foe, enemy::ready_turn);
        EXPECT_TRUE(run_until([&] { return foe->flashing(); }, 13));

        ASSERT_TRUE(pad.start_jump(hero().y > 170 ? ceiling_spot : floor_spot));
        // The counter changes on the landing, which gives an exact start for the count: nothing
        // may appear for 24 frames, and the whole volley comes on the 25th. take_turn would run
        // well past that moment.
        ASSERT_TRUE(run_until([&] { return foe->shoot_turn == enemy::firing_turn; }));
        run(24);
        EXPECT_EQ(count<bullet>(), 0);
        run(1);
        EXPECT_EQ(count_bullets(type), bullets);
        // The same number for all bullets as for the expected type means that no other type was
        // mixed in.
        EXPECT_EQ(count<bullet>(), bullets);

        destroy_all<bullet>();
        while (exists<enemy>()) destroy_all<enemy>();
    }
}

TEST_F(enemy_shooting, a_sleeping_enemy_holds_its_fire) {
    game().wake_up_max = 3;
    auto foe = add(enemy_kind::wall_crawler, far_floor);
    for (int turn = 1; turn <= 4; ++turn) {
        EXPECT_FALSE(exists<bullet>()) << turn;
        // Ready to fire before every landing, so only sleep can hold the shot back. The check at
        // the top of turn 4 covers the third landing, and the fourth brings the bullet.
        foe->shoot_turn = enemy::ready_turn;
        take_turn();
    }
    EXPECT_TRUE(exists<bullet>());
}

TEST_F(enemy_shooting, a_throw_counts_as_a_turn) {
    auto foe = add(enemy_kind::normal, far_floor);
    rouse(*foe, enemy::ready_turn);
    ASSERT_TRUE(pad.throw_toward(ceiling_spot));
    run(27);
    EXPECT_EQ(count<bullet>(), 1);
}

TEST_F(enemy_shooting, an_enemy_with_nothing_in_sight_aims_at_the_hero) {
    // The block fills the hall from ceiling to floor between the enemy and the hero, and with the
    // shoot points gone as well, the hero's own position is the target left.
    add_block({240, 120, 260, 220});
    destroy_all<player_shoot_point>();
    auto foe = add(enemy_kind::sniper_line, far_air);
    rouse(*foe, enemy::firing_turn);
    ASSERT_TRUE(run_until([] { return exists<bullet>(); }, 30));
    EXPECT_NEAR(first<bullet>()->direction, foe->direction_to(hero()), 1);
}

TEST_F(enemy_shooting, a_summoning_brings_one_more_enemy) {
    // Leaves room for a newcomer beside the summoner.
    game().max_enemies = 5;
    rouse(*add(enemy_kind::summoner, far_air), enemy::firing_turn);
    run(80);
    EXPECT_EQ(count<enemy>(), 2);
    EXPECT_FALSE(exists<enemy_spawner>());
}

TEST_F(enemy_shooting, a_shield_shot_wraps_the_enemy_it_meets_and_is_used_up) {
    auto foe = add(enemy_kind::fly, far_air);
    auto shot = fire(bullet_type::shield, far_air - point{50, 0}, 0);
    run(60);
    EXPECT_TRUE(foe->shield);
    EXPECT_FALSE(shot);
    // The shield belongs to its wearer and must go with it.
    foe->destroy();
    EXPECT_FALSE(exists<shield>());
}

TEST_F(enemy_shooting, a_head_hidden_by_a_later_arrival_comes_back) {
    auto foe = add(enemy_kind::fly, far_air);
    game().room_time = 320;
    create<enemy_spawn_eff>(far_air);
    run(100);
    EXPECT_TRUE(foe->head->visible);
}

} // namespace
} // namespace vantle
