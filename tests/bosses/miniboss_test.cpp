/*
 * Checks minibosses from their first volley to their remains, along with the prototype boss. Most
 * tests enter a room with a chosen kind, play the intro, then pass turns or strike and read the
 * boss's own fields. Some pass turns by setting the signal directly, which needs no movement of
 * the hero; others land real jumps, because returning swords and whole fights depend on them.
 * Loops over kinds start afresh each time, so that one fight leaves nothing to the next.
 */
#include "bosses/big_boss_death.h"
#include "bosses/boss.h"
#include "bosses/miniboss_table.h"
#include "bosses/teleport_point.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "player/defences.h"
#include "player/knife_get.h"
#include "player/slow_collider.h"
#include "rooms/solid.h"
#include "tests/bosses/fight_test.h"
#include "tests/support/hero_input.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

using miniboss = fight_test;

/// For each kind, one of the rooms of its world.
constexpr std::array room_of_kind{room_boss_a1, room_boss_c1, room_boss_a2, room_boss_b1,
                                  room_boss_a3, room_boss_b3, room_boss_a3, room_boss_b4,
                                  room_boss_b2, room_boss_c2, room_boss_c3, room_boss_b4};

TEST_F(miniboss, fires_its_own_volley_on_its_first_turn_and_twice_as_much_under_the_curse) {
    constexpr std::array plain{13, 6, 24, 16, 8, 6, 15, 7, 12, 13, 7, 3};
    for (int kind = 0; kind < std::ssize(plain); ++kind) {
        // Even kinds fight under the curse and odd ones without it: kind 0 must fire 2 * 13 = 26
        // bullets, kind 1 just its 6.
        const bool cursed = kind % 2 == 0;
        start_afresh();
        game().curse_ap_double_shot = cursed;
        enter_miniboss(kind, room_of_kind[kind]);
        play_intro();
        EXPECT_TRUE(game().boss_list.empty());
        // The volley is due exactly 18 frames after the signal: nothing may fly after 17, and the
        // whole of it must be there one frame later.
        pass_turn(17);
        EXPECT_EQ(count<bullet>(), 0);
        run(1);
        EXPECT_EQ(count<bullet>(), plain[kind] * (cursed ? 2 : 1)) << "kind " << kind;
    }
}

TEST_F(miniboss, glides_off_after_a_hit_and_calls_minions_of_its_own_kinds) {
    const auto& foe = enter_miniboss(11, room_boss_b1);
    play_intro();
    strike(foe);
    EXPECT_EQ(foe.hp, 4);
    run(100);
    EXPECT_GT(count<enemy>(), 0);
    EXPECT_LE(count<enemy>(), 3);
    // A count of 1 also proves that the miniboss's own list names the kind without repeating it.
    for (const auto& minion : all<enemy>())
        EXPECT_EQ(std::ranges::count(foe.traits->enemy_types, minion.enemy_type), 1);

    const point before = foe.position();
    pass_turn();
    EXPECT_GT(distance(before, foe.position()), 30);
    EXPECT_FALSE(at_point<parent_solid>(foe.position()));
}

TEST_F(miniboss, is_hurt_once_by_a_deflected_bullet_or_a_ring_and_never_by_its_own_bullets) {
    const auto& foe = enter_miniboss(0);
    play_intro();
    const auto shoot = [&](bool deflected) {
        auto& shot = create<bullet>(foe.position());
        shot.type = bullet_type::pistol;
        shot.deflected = deflected;
        run(5);
        // The bullet is removed after its five frames, so it can neither hit later nor be mistaken
        // for the next shot.
        destroy_all<bullet>();
    };
    shoot(false);
    EXPECT_EQ(foe.hp, 4);
    shoot(true);
    EXPECT_EQ(foe.hp, 3);
    while (foe.iturn > 0) pass_turn();
    // The bullet's hit left iturn above zero, and the ring could not be told from a harmless one
    // until passed turns have brought it back down.
    create<retribution_bubble>().move_to(foe.position());
    run(30);
    EXPECT_EQ(foe.hp, 2);
}

TEST_F(miniboss, takes_a_point_from_a_returning_sword_only_at_its_third_cut) {
    game().knife_boomerang = true;
    auto& foe = enter_miniboss(0);
    play_intro();
    const int full = foe.hp;
    hero_input pad{*this};
    const auto due_back_inside = [&] {
        auto& sword = create<knife_get>(foe.position());
        // Zero turns left makes the sword set off at the next landing. The handle lets the caller
        // see when the sword is gone, which a plain reference could not tell.
        sword.turns_to_fly = 0;
        return handle<knife_get>{sword};
    };

    // The next landing sends it back through the miniboss, which feels the cut and is not hurt.
    const auto passing = due_back_inside();
    ASSERT_TRUE(pad.pass_turn());
    EXPECT_GT(foe.timer[boss_object::hit_sound_cooldown], 0);
    // One landing may not finish the flight, so up to ten are allowed. An empty handle means that
    // the sword has ended its way back.
    for (int landing = 0; passing && landing < 10; ++landing) ASSERT_TRUE(pad.pass_turn());
    EXPECT_FALSE(passing);
    EXPECT_EQ(foe.hp, full);

    // Held in it by a bubble, the sword cuts again on each landing after the hit sound's pause.
    ASSERT_TRUE(run_until([&] { return foe.move_time == 0; }));
    create<slow_collider>(foe.position());
    due_back_inside();
    for (int cut = 1; cut <= 3; ++cut) {
        // Health is read before each landing: it must be full before cuts 1, 2 and 3, and one
        // point lower only after the third.
        EXPECT_EQ(foe.hp, full) << "before cut " << cut;
        ASSERT_TRUE(pad.pass_turn());
        run(100);
    }
    EXPECT_EQ(foe.hp, full - 1);
}

TEST_F(miniboss, lights_one_pip_for_each_point_in_a_row_of_four_five_or_six) {
    constexpr colour lit = rgb(223, 62, 35);
    auto& foe = enter_miniboss(0);
    play_intro();
    for (const int max_hp : {4, 5, 6}) {
        foe.max_hp = max_hp;
        const rect row{foe.x - 40, foe.y - 49, foe.x + 40, foe.y - 42};
        foe.hp = 1;
        const int one = pixels_of(lit, row);
        // Without this, a row that never lights up would pass, since 0 equals 2 * 0.
        ASSERT_GT(one, 0);
        for (int hp = 2; hp <= max_hp; ++hp) {
            foe.hp = hp;
            EXPECT_EQ(pixels_of(lit, row), hp * one) << hp << " of " << max_hp;
        }
    }
}

TEST_F(miniboss, with_the_hero_on_top_and_nowhere_to_go_looks_again_once_and_gets_away) {
    auto& foe = enter_miniboss(0);
    play_intro();
    strike(foe);
    pass_turn();
    ASSERT_EQ(foe.iturn, 3);
    // With the teleport points gone and the hero 20 pixels away, the miniboss finds no place to
    // go. That costs it one turn more, from 3 to 4, without any signal from the test. The next
    // turn must then take it clear of the hero.
    destroy_all<teleport_point>();
    foe.move_to(hero().position() + point{20, 0});
    run(60);
    EXPECT_EQ(foe.iturn, 4);
    pass_turn();
    EXPECT_FALSE(foe.overlaps(hero()));
}

TEST_F(miniboss, comes_weakened_by_the_upgrade_and_by_the_curse) {
    struct weakening {
        int kind;
        bool cursed;
        int hp;
    };
    // The upgrade is on in every row. Kind 0, which has 4 points in other tests, comes with 3, and
    // with 2 under the curse as well. Kind 3 comes with 3 either way, so the curse takes nothing
    // more from it.
    for (const auto row : {weakening{0, false, 3}, {3, false, 3}, {0, true, 2}, {3, true, 3}}) {
        start_afresh();
        game().wounded_beast = true;
        game().curse_strong_bosses = row.cursed;
        const auto& foe = enter_miniboss(row.kind, room_of_kind[row.kind]);
        play_intro();
        EXPECT_EQ(foe.hp, row.hp) << "kind " << row.kind;
    }
}

TEST_F(miniboss, of_every_kind_can_be_beaten_with_the_pad_and_counts_once) {
    for (int kind = 0; kind < std::ssize(room_of_kind); ++kind) {
        SCOPED_TRACE(kind);
        start_afresh();
        auto& foe = enter_miniboss(kind, room_of_kind[kind]);
        play_intro();
        ASSERT_TRUE(fight_to_the_death(foe));
        // The long wait gives a second count time to show up. One miniboss raises both tallies,
        // the general one and its own, by exactly one.
        run(400);
        EXPECT_EQ(game().bosses_defeated, 1);
        EXPECT_EQ(game().minibosses_defeated, 1);
    }
}

TEST_F(miniboss, neither_comes_back_to_a_cleared_room_nor_pays_again) {
    start_in_cleared_room(room_boss_a1);
    EXPECT_FALSE(exists<boss_object>());
    EXPECT_FALSE(exists<health>());
    EXPECT_EQ(game().bosses_defeated, 0);
    // A fight takes its kind off the list, so three kinds still in it show that the cleared room
    // used none.
    EXPECT_EQ(game().boss_list.size(), 3u);
}

TEST_F(miniboss, remains_go_after_their_time_so_that_they_hold_up_no_portal) {
    enter_miniboss(0);
    play_intro();
    for (const auto& [mode, frames] : {std::pair{remains_mode::boss, 250},
                                       {remains_mode::miniboss, 132},
                                       {remains_mode::minion, 320},
                                       {remains_mode::knife, 320}}) {
        create<big_boss_death>({240, 100}).enemy_type = mode;
        // Each kind of remains is checked on both sides of its last frame: those of a boss are
        // still there after 249 frames and gone after 250.
        run(frames - 1);
        EXPECT_TRUE(exists<big_boss_death>());
        run(1);
        EXPECT_FALSE(exists<big_boss_death>());
    }
}

TEST_F(miniboss, prototype_bursts_on_its_third_turn_and_its_death_heals_and_starts_endless_waves) {
    enter_miniboss(0).destroy();
    play_intro();
    auto& prototype = create<boss>({240, 60});
    for (int turn = 1; turn <= 3; ++turn) {
        // Read at the head of the loop, this covers the time before the first turn and the 30
        // frames after each of the first two. The third turn gets only 11 frames, after which the
        // burst is counted.
        EXPECT_EQ(count<bullet>(), 0);
        hero().timer[turn_pulse] = 15;
        run(turn < 3 ? 30 : 11);
    }
    EXPECT_EQ(count<bullet>(), 64);

    destroy_all<bullet>();
    run(30);
    prototype.hp = 1;
    game().player_hp = 1;
    create<knife>(prototype.position());
    run(15);
    EXPECT_EQ(game().player_hp, game().player_max_hp);
    EXPECT_TRUE(run_until([] { return !exists<boss>(); }, 351));
    EXPECT_TRUE(game().infinite_room);
}

} // namespace
} // namespace vantle
