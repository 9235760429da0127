/*
 * Tests what the hero picks up in the hall: orbs that charge the slow, hearts that heal, and
 * shards that add up to lasting bonuses. Pickups are created at chosen distances from the hero,
 * who waits at floor_spot, so that position, steps run and turns passed decide whether they are
 * caught, fade or stay. The shard tests also follow the counts in game() through death and
 * relaunch.
 */
#include "player/slow_collider.h"
#include "rooms/solid.h"
#include "screens/hud_hp.h"
#include "tests/upgrades/upgrade_test.h"
#include "upgrades/ap_orb.h"
#include "upgrades/health.h"
#include "upgrades/meta_upgrade.h"
#include "upgrades/moon_stone_part.h"
#include "upgrades/upgrade_get.h"
#include "world/combat_trigger.h"

#include <set>

namespace vantle {
namespace {

struct pickups : upgrade_test {
    pickups() { enter_hall(); }

    void collect(shard_kind kind) {
        // The kind is set after creation because a new shard rolls its own; it lies on the hero,
        // who takes it during the run.
        create<meta_upgrade>(hero().position()).shard_type = kind;
        run(90);
    }
    std::set<shard_kind> kinds_rolled() {
        std::set<shard_kind> kinds;
        // Were the four kinds equally likely, 60 rolls would miss one of them about once in eight
        // million tries.
        for (int roll = 0; roll < 60; ++roll)
            kinds.insert(create<meta_upgrade>({110, 160}).shard_type);
        return kinds;
    }
};

TEST_F(pickups, an_orb_gives_its_charge_once_and_its_motes_reach_the_hud) {
    create<hud_hp>();
    auto& orb = create<ap_orb>(floor_spot);
    orb.created_by = orb_source::big_boss;
    orb.direction = 270;
    run(30);
    EXPECT_EQ(game().slow_cooldown, 4);
    EXPECT_FALSE(exists<ap_orb>());
    EXPECT_EQ(count<moon_stone_part>(), 4);
    EXPECT_TRUE(run_until([] { return !exists<moon_stone_part>(); }, 150));
}

TEST_F(pickups, a_thrown_sword_catches_them) {
    game().player_hp = 3;
    create<ap_orb>({280, 190}).timer[pickup::launch_timer] = timer_idle;
    create<health>({280, 190}).timer[pickup::launch_timer] = timer_idle;
    // Lets the pickups get past the early steps in which they can't be caught yet. They lie 30 to
    // the hero's right, in line with a throw at 0 degrees.
    run(50);
    throw_sword(0);
    EXPECT_GT(game().slow_cooldown, 0);
    EXPECT_EQ(game().player_hp, 4);
}

TEST_F(pickups, a_heart_is_not_caught_before_it_could_be_seen) {
    game().player_hp = 3;
    create<health>(floor_spot).timer[pickup::launch_timer] = timer_idle;
    run(45);
    EXPECT_EQ(game().player_hp, 3);
    // Not caught after 45 steps but caught by 48, though the heart lies on the hero all along.
    run(3);
    EXPECT_EQ(game().player_hp, 4);
    EXPECT_TRUE(exists<health_part>());
}

TEST_F(pickups, they_fade_after_five_turns_but_do_not_age_in_a_bubble) {
    create<health>({90, 160});
    create<ap_orb>({370, 160}).direction = 90;
    create<slow_collider>({370, 160}).slow_max = 99;
    pass_turns(4);
    EXPECT_TRUE(exists<health>());
    pass_turns();
    EXPECT_FALSE(exists<health>());
    EXPECT_EQ(first<ap_orb>()->turns_to_fade, 0);
}

TEST_F(pickups, the_magnet_does_not_pull_through_a_block) {
    // The hero at 250 is 60 from the orb, so the added reach alone spans the gap and the block
    // between them must be what stops the pull.
    game().ap_orb_grab_distance_plus = 60;
    place<solid>({.at = {280, 180}});
    create<ap_orb>({310, 190}).timer[pickup::launch_timer] = timer_idle;
    run(60);
    EXPECT_EQ(first<ap_orb>()->x, 310);
}

TEST_F(pickups, three_shards_give_a_bonus_that_survives_death_and_a_restart) {
    using enum shard_kind;
    // Two shards of each kind change nothing yet; the third of each, below, brings the bonus.
    for (const auto kind : {hp, jump, knife, slow, hp, jump, knife, slow}) collect(kind);
    EXPECT_EQ(game().player_max_hp, 8);
    for (const auto kind : {hp, jump, knife, slow}) collect(kind);
    const auto expect_bonuses = [] {
        EXPECT_EQ(game().player_max_hp, 9);
        EXPECT_EQ(game().max_hook_distance, 110);
        EXPECT_EQ(game().max_knifes, 2);
        EXPECT_EQ(game().slow_bubbles_max, 2);
    };
    expect_bonuses();

    game().player_hp = 0;
    ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
    run(10);
    expect_bonuses();
    relaunch();
    enter_hall();
    expect_bonuses();
}

TEST_F(pickups, a_shard_is_saved_the_moment_it_is_taken) {
    collect(shard_kind::jump);
    relaunch();
    EXPECT_EQ(game().jump_shards, 1);
    EXPECT_TRUE(game().any_shard_collected);
}

TEST_F(pickups, after_the_last_shard_a_trial_gives_an_offer) {
    // One hp shard short of the full 18, with the other kinds at their full 6, so the first trial
    // can only give hp and the second has no shard left.
    game().hp_shards_collected = 17;
    game().jump_shards_collected = game().knifes_shards_collected = 6;
    game().slow_shards_collected = 6;
    enter_world();
    const auto win_trial = [this] {
        enter_hall();
        game().room_time = 700;
        game().combat_enemies_to_create = 0;
        create<combat_trigger>({150, 190}).visible = false;
        run(2);
    };
    win_trial();
    ASSERT_TRUE(exists<meta_upgrade>());
    land_on({150, 190});
    EXPECT_EQ(game().hp_shards_collected, 18);
    win_trial();
    EXPECT_FALSE(exists<meta_upgrade>());
    EXPECT_EQ(count<upgrade_get>(), 1);
}

TEST_F(pickups, a_shard_is_never_of_a_finished_kind) {
    using enum shard_kind;
    EXPECT_EQ(kinds_rolled().size(), 4u);
    game().hp_shards_collected = 18;
    game().slow_shards_collected = 6;
    EXPECT_EQ(kinds_rolled(), (std::set{jump, knife}));
    // The curse rules out knife as well, which leaves jump alone of the two.
    game().curse_zoro = true;
    EXPECT_EQ(kinds_rolled(), std::set{jump});
}

} // namespace
} // namespace vantle
