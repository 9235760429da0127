/*
 * Switches on upgrades and curses by writing their fields in game(), stages the moment they act
 * on, and reads the result from the hero, the counters or the objects left. Most effects are
 * worked out during a frame, so frames must run between a change and its check. The fixture adds
 * an enemy that makes the room a fight without disturbing the hero.
 */
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/shield.h"
#include "platform/store.h"
#include "player/defences.h"
#include "player/hook_next.h"
#include "player/knife_get.h"
#include "player/particles.h"
#include "player/player_hook.h"
#include "player/slow_collider.h"
#include "tests/player/arena.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

struct hero_upgrades : arena_test {
    /// A walker on top of the box, where it can neither see nor reach the hero.
    static enemy& bystander() {
        auto& foe = create<enemy>({210, 90});
        foe.enemy_type = enemy_kind::normal;
        return foe;
    }

    int spots_laid_afresh() {
        // The old spots go first, so that the count holds only those the curse let through this
        // time.
        destroy_all<hook_next>();
        hero().lay_landing_spots();
        run(12);
        return count<hook_next>();
    }
};

TEST_F(hero_upgrades, range_bonuses_add_up_while_their_conditions_hold) {
    game().jump_range = 15;
    game().no_sword_jump = 20;
    game().jump_max_slow = true;
    run(2);
    // Only the 15 counts so far, on a base of 95. Without a sword 20 more are added and inside a
    // bubble another 100, which makes 230; once the bubble is gone, 130 remain.
    EXPECT_EQ(hero().max_hook_distance, 110);
    hero().knifes = 0;
    create<slow_collider>(floor_spot);
    run(2);
    EXPECT_EQ(hero().max_hook_distance, 230);
    destroy_all<slow_collider>();
    run(2);
    EXPECT_EQ(hero().max_hook_distance, 130);
}

TEST_F(hero_upgrades, the_jump_curse_takes_a_few_spots_but_only_in_a_fight) {
    game().curse_max_jump_less = true;
    run();
    // Must be counted before the bystander exists, since its presence is what makes the fight.
    const int in_peace = spots_laid_afresh();
    bystander();
    const int in_fight = spots_laid_afresh();
    EXPECT_LT(in_fight, in_peace);
    // At most six spots go, and five are left in any case: 20 may drop to 14, but 9 only to 5.
    EXPECT_GE(in_fight, std::max(in_peace - 6, 5));
}

TEST_F(hero_upgrades, landing_near_an_enemy_recovers_charge_and_advances_its_shot_once) {
    game().move_slow_recovery = game().move_slow_recovery_double = true;
    auto& foe = bystander();
    ASSERT_TRUE(pad.start_jump(ceiling_spot));
    // Reset once the jump is under way, so that only the landing can raise it.
    foe.shoot_turn = 0;
    run_until([] { return !exists<player_hook>(); });
    EXPECT_EQ(foe.shoot_turn, 1);
    EXPECT_EQ(game().slow_cooldown, 0.5);
}

TEST_F(hero_upgrades, the_magnet_takes_a_sword_from_further_off) {
    hero().knifes = 0;
    // At 25 pixels the sword is out of normal reach, but the upgrade takes it within one frame.
    create<knife_get>(floor_spot + point{25, 0});
    run(5);
    EXPECT_EQ(hero().knifes, 0);
    game().knife_get_distance = true;
    run();
    EXPECT_EQ(hero().knifes, 1);
}

TEST_F(hero_upgrades, a_long_combo_heals_when_it_ends) {
    game().combo_heal = true;
    game().player_hp = 4;
    game().combo_counter = 7;
    // The combo runs out well within the 120 frames, and its end is what heals from 4 to 6.
    game().combo_timer = 10;
    run(120);
    EXPECT_EQ(game().player_hp, 6);
}

TEST_F(hero_upgrades, a_parry_zone_turns_two_bullets_for_the_price_of_one) {
    game().parry_2 = game().bullet_deflect = true;
    game().slow_bubbles = game().slow_bubbles_max = 2;
    game().slow_cooldown = 20;
    // A handle, because the bullet may be destroyed while the test still asks about it.
    const auto shoot = []() -> handle<bullet> {
        auto& shot = create<bullet>(hero().position());
        shot.type = bullet_type::pistol;
        return shot;
    };
    // This bullet opens the zone and pays for it. The second one, shot ten frames later, meets the
    // open zone.
    shoot();
    ASSERT_TRUE(run_until([] { return exists<parry_2>(); }, 10));
    run(10);
    const auto second = shoot();
    EXPECT_TRUE(run_until([&] { return second && second->deflected; }, 15));
    run(40);
    EXPECT_FALSE(exists<parry_2>());
    // One parry costs 10 of the 20. A charge for the second bullet would leave less.
    EXPECT_EQ(game().slow_cooldown, 10);
    EXPECT_EQ(game().player_hp, game().player_max_hp);
}

TEST_F(hero_upgrades, retribution_bursts_the_shield_that_hurt_the_hero) {
    game().retribution = true;
    create<shield>(ceiling_spot);
    ASSERT_TRUE(pad.jump_to(ceiling_spot));
    EXPECT_EQ(game().player_hp, game().player_max_hp - 1);
    EXPECT_FALSE(exists<shield>() || exists<retribution_bubble>());
}

TEST_F(hero_upgrades, landing_on_a_side_shield_blunts_the_dash_for_two_seconds) {
    auto& guard = create<side_shield_blocker>();
    // The shield's owner sits 12 pixels left of the landing spot and the shield faces right,
    // toward the hero.
    guard.creator = create<enemy_parent>(ceiling_spot - point{12, 0});
    guard.angle = 0;
    ASSERT_TRUE(pad.jump_to(ceiling_spot));
    EXPECT_GT(hero().timer[dash_guard], 100);
    // Two seconds are 120 frames. The timer was above 100 just after the landing, so it must now
    // have run out.
    run(120);
    EXPECT_EQ(hero().timer[dash_guard], timer_idle);
}

TEST_F(hero_upgrades, a_crowded_bubble_earns_its_achievements) {
    create<slow_collider>(ceiling_spot);
    run(60);
    // The first round stops one short, at 4 enemies and 9 bullets. The second tops them up to 5
    // and 10, and both achievements must come.
    for (const bool enough : {false, true}) {
        while (count<enemy_parent>() < 4 + enough)
            create<enemy_parent>(ceiling_spot).mask = spr_player;
        while (count<bullet>() < 9 + enough)
            create<bullet>(left_wall_spot).type = bullet_type::pistol;
        run(15);
        EXPECT_EQ(store::has_achievement("FREEZE"), enough);
        EXPECT_EQ(store::has_achievement("FREEZE_BULLET"), enough);
    }
}

TEST_F(hero_upgrades, a_bonuses_sparks_all_find_the_hero) {
    send_bonus_particles(32, hero().x, hero().y, particle_destination::player);
    run(180);
    // No spark may arrive or get lost early: all 32 are still there after 180 frames, and then all
    // must go.
    EXPECT_EQ(count<player_meta_upgrade_part>(), 32);
    EXPECT_TRUE(run_until([] { return !exists<player_meta_upgrade_part>(); }, 200));
}

TEST_F(hero_upgrades, a_parry_is_shown_once) {
    hero().deflection_time = 1;
    // Fifteen frames leave room for a repeat, so a count of one shows that the parry was used up.
    run(15);
    EXPECT_EQ(count<health_part>(), 1);
    EXPECT_EQ(hero().deflection_time, 0);
}

} // namespace
} // namespace vantle
