/*
 * Puts enemies where a strike will meet them and checks what each side loses by it. One helper
 * carries a way of striking through every enemy kind, with a fresh enemy each time and the
 * leftovers cleared away; the other tests follow single cases such as shields, spikes, bursts and
 * combos. The hero's swords, hit points and iframe carry over from one strike to the next, so a
 * test that strikes repeatedly sets back what it depends on.
 */
#include "enemies/shield.h"
#include "player/defences.h"
#include "player/knife_get.h"
#include "tests/enemies/hall.h"
#include "upgrades/ap_orb.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

struct enemy_damage : hall_test {
    bool dies(handle<enemy> foe) {
        return run_until([&] { return !foe; }, 100);
    }

    /// Strikes an enemy of every kind at `at`, and expects it to lose a hit point at least.
    void strike_every_kind(point at, const std::function<void()>& strike) {
        for (int kind = 0; kind < enemy_kind_count; ++kind) {
            SCOPED_TRACE(kind);
            game().player_hp = game().player_max_hp;
            hero().knifes = 1;
            auto foe = add(static_cast<enemy_kind>(kind), at);
            // Keeps the enemy asleep, so that its own fire does not mix with the strike.
            foe->wake_up_max = 100;
            const int hp = foe->hp;
            strike();
            // An enemy with one hit point must be gone altogether. A stronger one may just lose a
            // point, and the handle is checked before hp is read in case it vanishes as well.
            if (hp == 1) {
                EXPECT_TRUE(dies(foe));
            } else {
                EXPECT_TRUE(run_until([&] { return !foe || foe->hp < hp; }, 60));
            }
            while (exists<enemy>()) destroy_all<enemy>();
            // The enemies are cleared in a loop because a destroyed cluster leaves three flyers
            // behind. Bullets from the bursting kinds and a sword lying about must go too, or they
            // would carry over into the next kind's round.
            destroy_all<bullet>();
            destroy_all<knife_get>();
            destroy_all<retribution_bubble>();
        }
    }
};

TEST_F(enemy_damage, a_dash_hurts_every_kind) {
    strike_every_kind(in_the_way, [&] { ASSERT_TRUE(hop()); });
}

TEST_F(enemy_damage, a_thrown_sword_hurts_every_kind_and_drops_there) {
    strike_every_kind(in_the_way, [&] {
        ASSERT_TRUE(pad.throw_toward(in_the_way));
        ASSERT_TRUE(run_until([] { return exists<knife_get>(); }, 30));
        EXPECT_LT(distance(first<knife_get>()->position(), in_the_way), 16);
    });
}

TEST_F(enemy_damage, a_returning_sword_hurts_every_kind_under_the_boomerang) {
    game().knife_boomerang = true;
    strike_every_kind(far_air, [&] {
        hero().knifes = 0;
        // From (350, 166) the straight line to the hero at (130, 210) drops 1 px in every 5, so it
        // passes through the enemy at (330, 170).
        auto& sword = create<knife_get>(far_air + point{20, -4});
        sword.turns_to_fly = 0;
        sword.move_time = 30;
    });
}

TEST_F(enemy_damage, a_deflected_bullet_hurts_every_kind) {
    strike_every_kind(far_air, [&] {
        fire(bullet_type::pistol, far_air - point{30, 0}, 0)->deflected = true;
    });
}

TEST_F(enemy_damage, the_retribution_ring_hurts_every_kind) {
    strike_every_kind(in_the_way, [&] { create<retribution_bubble>(hero().position()); });
}

TEST_F(enemy_damage, one_dash_takes_one_hit_point_and_restarts_the_shot_counter) {
    auto foe = add(enemy_kind::two_hp, ceiling_spot);
    foe->shoot_turn = 2;
    take_turn();
    EXPECT_EQ(foe->hp, 2);
    EXPECT_EQ(foe->sprite, spr_big_2);
    // A landing that hits nobody moves the counter up, so a value below 2 shows that the dash set
    // it back.
    EXPECT_LT(foe->shoot_turn, 2);
}

TEST_F(enemy_damage, only_the_enemy_on_the_planned_jump_is_marked) {
    auto doomed = add(enemy_kind::fly, in_the_way);
    auto spared = add(enemy_kind::fly, in_the_way + point{40, 0});
    pad.aim_at(ceiling_spot);
    run(30);
    EXPECT_GT(doomed->x_target_draw_time, 15);
    EXPECT_EQ(spared->x_target_draw_time, 0);
}

TEST_F(enemy_damage, a_pad_marks_the_enemy_on_the_planned_jump_only_while_the_stick_slants) {
    struct aim {
        point foe_at;
        point target;
        bool marked;
    };
    // The blades of the mark close in on the enemy's corners from 9 to 13 pixels out, beyond the
    // tips of a flyer's wings.
    const auto blade_pixels = [this](point centre) {
        int found = 0;
        for (const point corner : {point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            // The middle lies 11 px out along both axes and the window reaches from 2 before it to
            // 3 after it, which makes five pixels, 9 to 13.
            const point middle = centre + corner * 11;
            found += pixels_of(white, {middle.x - 2, middle.y - 2, middle.x + 3, middle.y + 3});
        }
        return found;
    };
    // The first jump goes straight up. The second runs from (130, 210) to (170, 130) and is at
    // (150, 170) halfway, just where its enemy stands. Both jumps are foretold to hit, but only
    // the slanting one may show the blades.
    for (const auto& [foe_at, target, marked] :
         {aim{in_the_way, ceiling_spot, false}, aim{in_the_way + point{20, 0}, {170, 130}, true}}) {
        auto foe = add(enemy_kind::fly, foe_at);
        pad.aim_at(target);
        run(20);
        EXPECT_GT(foe->x_target_draw_time, 15) << "the jump is not foretold to hit it";
        EXPECT_EQ(blade_pixels(foe->position()) > 0, marked) << target.x;
        pad.let_go();
        destroy_all<enemy>();
    }
}

TEST_F(enemy_damage, landing_on_an_enemy_unarmed_hurts_the_hero_and_not_the_enemy) {
    auto foe = add(enemy_kind::normal, ceiling_spot);
    hero().knifes = 0;
    take_turn();
    EXPECT_EQ(game().player_hp, game().player_max_hp - 1);
    EXPECT_EQ(foe->hp, 1);
}

TEST_F(enemy_damage, spikes_hurt_the_hero_who_dashes_through_them) {
    for (const auto kind : {enemy_kind::fly_spike, enemy_kind::walk_spike}) {
        // Read anew for each kind, since the wound from the first is not healed. The second hop
        // goes from the ceiling down to the floor and crosses in_the_way all the same.
        const int hp = game().player_hp;
        hero().iframe = 0;
        auto foe = add(kind, in_the_way);
        ASSERT_TRUE(hop());
        EXPECT_EQ(game().player_hp, hp - 1);
        EXPECT_TRUE(dies(foe));
    }
}

TEST_F(enemy_damage, a_shield_turns_the_dash_on_the_hero_and_a_thrown_sword_pops_it) {
    auto foe = add(enemy_kind::fly, in_the_way);
    foe->wake_up_max = 100;
    foe->shield_create = 1;
    take_turn();
    EXPECT_EQ(game().player_hp, game().player_max_hp - 1);

    ASSERT_TRUE(pad.throw_toward(in_the_way));
    run(60);
    EXPECT_FALSE(exists<shield>());
    ASSERT_TRUE(foe);
    // The shield took the whole strike, so the enemy keeps its one hit point.
    EXPECT_EQ(foe->hp, 1);
}

TEST_F(enemy_damage, exploders_burst_into_their_own_bullets) {
    const std::tuple<enemy_kind, bullet_type, int> bursts[] = {
        {enemy_kind::fly_explode, bullet_type::pistol, 18},
        {enemy_kind::fly_explode_laser, bullet_type::sniper2, 18},
        {enemy_kind::fly_explode_rebound, bullet_type::rebound, 12},
        {enemy_kind::fly_explode_ghost, bullet_type::ghost, 15}};
    for (const auto& [kind, type, bullets] : bursts) {
        auto foe = add(kind, far_air);
        // Emptied by hand, so that the burst is tested without a strike that might add or remove
        // bullets.
        foe->hp = 0;
        ASSERT_TRUE(dies(foe));
        EXPECT_EQ(count_bullets(type), bullets);
        destroy_all<bullet>();
    }
}

TEST_F(enemy_damage, a_cluster_splits_in_three_and_only_its_flyers_count_for_the_combo) {
    add(enemy_kind::three_in_one, far_air)->destroy();
    EXPECT_EQ(game().combo_counter, 0);
    for (const auto& child : all<enemy>()) EXPECT_EQ(child.enemy_type, enemy_kind::fly);
    destroy_all<enemy>();
    // Destroying the cluster itself left the counter at 0, so these three come from its flyers,
    // which also proves how many there were.
    EXPECT_EQ(game().combo_counter, 3);
}

TEST_F(enemy_damage, a_longer_combo_drops_more_orbs_and_a_heart_at_six_and_ten) {
    // One entry for each kill in a row. No frame runs between the kills, so the combo has no time
    // to lapse.
    const int orbs_by_kill[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    int kill = 0;
    for (const int orbs : orbs_by_kill) {
        // The kill number is raised inside the trace, and the heart check depends on it: a heart
        // is due at kill 6, at 10 and also at 11, the last in the table.
        SCOPED_TRACE(++kill);
        auto& foe = create<enemy>(far_air);
        foe.create_orb = 1;
        foe.destroy();
        EXPECT_EQ(count<ap_orb>(), orbs);
        EXPECT_EQ(exists<health>(), kill == 6 || kill >= 10);
        destroy_all<pickup>();
    }
}

} // namespace
} // namespace vantle
