// What holds for world bosses and minibosses alike.

#include "enemies/bullet.h"
#include "player/knife_get.h"
#include "tests/bosses/fight_test.h"
#include "tests/support/hero_input.h"

namespace vantle {
namespace {

// Runs each test twice, with true for a world boss and false for a miniboss, and hands both out as
// boss_parent so that the tests need not tell them apart.
struct either_boss : fight_test, testing::WithParamInterface<bool> {
    boss_parent& meet() {
        start_afresh();
        // The cast gives both arms of the conditional one common type, to which the miniboss can
        // convert.
        auto& foe = GetParam() ? static_cast<boss_parent&>(enter_world_boss(1)) : enter_miniboss(0);
        play_intro();
        return foe;
    }
};

INSTANTIATE_TEST_SUITE_P(bosses, either_boss, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "world_boss" : "miniboss"; });

TEST_P(either_boss, stops_a_sword_unless_it_pierces_and_is_hurt_once_either_way) {
    struct blow {
        bool pierce, ping_pong;
        std::optional<int> turns_lying;
    };
    // A stopped sword lies for 7 turns, or 0 with ping_pong; a piercing one leaves no knife_get,
    // hence the empty value.
    for (const auto row : {blow{false, false, 7}, {false, true, 0}, {true, false, {}}}) {
        const auto& foe = meet();
        const int hp = foe.hp;
        game().pierce_knife = row.pierce;
        game().ping_pong = row.ping_pong;
        // The sword starts 20 below the boss and flies up into it.
        auto& sword = create<knife>(foe.position() + point{0, 20});
        sword.angle = sword.direction = 90;
        run(40);
        EXPECT_EQ(foe.hp, hp - 1);
        ASSERT_EQ(count<knife_get>(), row.pierce ? 0 : 1);
        if (row.turns_lying) {
            EXPECT_EQ(first<knife_get>()->turns_to_fly, *row.turns_lying);
        }
    }
}

TEST_P(either_boss, and_its_shots_sit_out_every_second_landing_only_under_the_half_health_curse) {
    for (const bool cursed : {false, true}) {
        auto& foe = meet();
        game().move_per_turn = 2;
        game().curse_half_hp = cursed;
        game().player_max_hp = 3; // Low enough for the two-moves rule without the curse.
        hero_input pad{*this};
        int turns = 0;
        int shot_moves = 0;
        for (int landing = 0; landing < 4; ++landing) {
            // Resetting the count makes each landing add 1 if the boss took its turn and 0 if it
            // sat it out.
            foe.move_turn = 0;
            const auto& shot = fire_boss_bullet(bullet_type::ghost, {240, -40}, 0, 0);
            run(60);
            const double before = shot.x;
            ASSERT_TRUE(pad.pass_turn());
            run(60);
            turns += foe.move_turn;
            // Asks for more than 3 of travel, so a slight drift does not pass for a move. Under
            // the curse two of the four landings must count.
            shot_moves += shot.x > before + 3;
            destroy_all<bullet>();
        }
        EXPECT_EQ(turns, cursed ? 2 : 4);
        EXPECT_EQ(shot_moves, cursed ? 2 : 4);
    }
}

} // namespace
} // namespace vantle
