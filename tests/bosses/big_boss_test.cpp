/*
 * Plays fights against the world bosses and checks their turns, volleys, wounds, looks and death.
 * A test enters a boss room, lets the intro run out and then advances the game by turns with
 * pass_turn or by frames with run. To reach a late phase quickly, tests write the boss's hp or
 * move_turn directly instead of playing up to it. Those that go through several worlds or settings
 * call start_afresh first in each round, so that nothing carries over from the one before.
 */
#include "bosses/big_boss_death.h"
#include "bosses/boss_hook.h"
#include "enemies/bullet.h"
#include "enemies/bullet_not_spawn.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "enemies/hit_effects.h"
#include "player/defences.h"
#include "player/effects.h"
#include "player/knife_get.h"
#include "player/slow_collider.h"
#include "rooms/solid.h"
#include "screens/layout.h"
#include "tests/bosses/fight_test.h"
#include "tests/support/backcloth.h"
#include "tests/support/hero_input.h"
#include "upgrades/health.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

using world_boss = fight_test;

// Counts by type because one volley can mix types: in the table of volleys below, world 4 at 6
// points fires 6 of sniper2 and 10 of ghost together.
int bullets_of(bullet_type type) {
    int found = 0;
    for (const auto& shot : all<bullet>()) found += shot.type == type;
    return found;
}

/// A pixel of the room in two frames, and where it lies from a boss.
struct pixel_pair {
    // Measured in room units from the boss's position to the centre of the pixel.
    point offset;
    pixel first;
    pixel second;
};

/// The pixels of frames `a` and `b` within `reach` of `boss`.
std::vector<pixel_pair> pixels_near(const big_boss& boss, const bitmap& a, const bitmap& b,
                                    double reach = 60) {
    // Walks the size of `a` and reads `b` at the same places, so both bitmaps must be equally
    // large.
    std::vector<pixel_pair> found;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // The visible area's corner turns bitmap places into room places, and the half takes
            // the middle of the pixel. With that corner at 0, column 310 lies 10.5 to the right of
            // a boss at x 300.
            const point offset =
                point{x + visible_area.left + 0.5, y + visible_area.top + 0.5} - boss.position();
            if (std::abs(offset.x) < reach && std::abs(offset.y) < reach)
                found.push_back({offset, a.row(y)[x], b.row(y)[x]});
        }
    return found;
}

// Adds the three low bytes, so the result runs from 0 to 765 and the order of the colour channels
// does not matter. The top byte is left out.
int brightness(pixel p) {
    return static_cast<int>((p & 0xff) + ((p >> 8) & 0xff) + ((p >> 16) & 0xff));
}

// Both tests that compare bitmaps call this before their first draw, so that neither picture
// contains these layers.
void clear_filters() {
    for (const char* layer : {"Effect_1", "Effect_4", "Effect_5"}) remove_layer(layer);
}

TEST_F(world_boss, starts_standing_across_the_room_from_the_hero) {
    for (const int world : {1, 2, 3}) {
        for (const side heading : all_sides) {
            SCOPED_TRACE(testing::Message() << "world " << world << ", " << name_of(heading));
            start_afresh();
            const auto& boss = enter_world_boss(world, heading);
            play_intro();
            // Projects the boss's offset from (240, 140) onto the heading, which lets one check
            // serve all sides. Where the steps are 1 and 0, a boss at x 340 gives 100 and passes,
            // and one on the opposite side gives a negative number.
            EXPECT_GT((boss.x - 240) * step_x(heading) + (boss.y - 140) * step_y(heading), 80);
            EXPECT_EQ(boss.land_direction, heading);
            EXPECT_TRUE(boss.visible);
            EXPECT_EQ(boss.alpha, 1);
            EXPECT_FALSE(boss.moving);
        }
    }
}

TEST_F(world_boss, fires_on_its_second_turn_and_first_jumps_on_its_fifth) {
    const auto& boss = enter_world_boss(1);
    play_intro();
    const point home = boss.position();
    pass_turn();
    EXPECT_EQ(count<bullet>(), 0);
    // Stops one frame short of the volley: there is no bullet after 7 frames of this turn, and all
    // 15 are there after the eighth.
    pass_turn(7);
    EXPECT_EQ(count<bullet>(), 0);
    run(1);
    EXPECT_EQ(count<bullet>(), 15);
    // Turns three and four must leave the boss in its place, so that the move seen after the next
    // one is its first.
    pass_turn();
    pass_turn();
    EXPECT_EQ(boss.position(), home);
    pass_turn();
    EXPECT_NE(boss.position(), home);
    EXPECT_EQ(count<scarf>(), 1) << "its jump trails a streak";
}

TEST_F(world_boss, keeps_changing_place_and_never_ends_up_in_a_block) {
    for (const int world : {1, 2, 3, 4}) {
        SCOPED_TRACE(world);
        start_afresh();
        const auto& boss = enter_world_boss(world);
        play_intro();
        constexpr int cycles = 12;
        int moves = 0;
        for (int turn = 0; turn < cycles * (boss.max_turns() + 1); ++turn) {
            const point before = boss.position();
            pass_turn(100);
            // Only a shift of more than 20 counts as a change of place, so a small movement is not
            // taken for a jump.
            moves += distance(before, boss.position()) > 20;
            hero().idle_time = -1; // Ages the resting marks, as a landing would.
            ASSERT_FALSE(at_point<parent_solid>(boss.position()));
            ASSERT_FALSE(boss.my_hook);
        }
        // Twelve cycles ask for 12 * 3 / 4 = 9 moves, which leaves room for a few cycles in which
        // the boss stays where it is.
        EXPECT_GE(moves, cycles * 3 / 4);
    }
}

TEST_F(world_boss, does_not_hang_in_mid_air_when_a_turn_catches_it_on_the_way) {
    for (const int world : {1, 3}) {
        start_afresh();
        auto& boss = enter_world_boss(world);
        play_intro();
        // Starting from the last turn of the cycle brings the jump within three turns.
        boss.move_turn = boss.max_turns();
        pass_turn();
        pass_turn();
        pass_turn(11);
        ASSERT_TRUE(boss.moving);
        // Whatever has been fired so far must go, because the count at the end has to equal
        // exactly one volley.
        destroy_all<bullet>();
        // This is the turn that catches the boss on its way: it starts while `moving` still holds.
        pass_turn(2);
        EXPECT_TRUE(run_until([&] { return !boss.moving; }, 200));
        run(6);
        EXPECT_EQ(count<bullet>(), boss.bullets_to_shoot());
    }
}

TEST_F(world_boss, shows_its_warning_sign_where_it_stands_and_turned_as_it_stands) {
    auto& boss = enter_world_boss(1);
    play_intro();
    ASSERT_EQ(boss.angle, 90) << "on the right wall, where the sign turns with it";
    clear_filters();
    const bitmap quiet = draw();
    // The boss is animated, so the second picture has to wait for the same pose. Otherwise its own
    // movement would count as changed pixels.
    const int pose = floored(boss.image);
    pass_turn(); // It fires at its next turn.
    ASSERT_TRUE(run_until([&] { return floored(boss.image) == pose; }, 200));
    const bitmap warning = draw();

    // The sign's own picture holds its mark over the boss's head.
    const auto& art = info(spr_boss_ready_to_shoot);
    // The sign's picture as a rectangle around its origin, with a margin of one pixel for rounding
    // at the edges.
    const rect frame{-art.origin.x - 1, -art.origin.y - 1, art.width - art.origin.x + 1,
                     art.height - art.origin.y + 1};
    int changed = 0;
    for (const auto& [offset, before, now] : pixels_near(boss, quiet, warning)) {
        if (before == now) continue;
        ++changed;
        // The rectangle is upright while the boss stands at an angle of 90, so each offset is
        // turned back by that angle before the test.
        ASSERT_TRUE(frame.contains(turned(offset, -boss.angle)))
            << "the sign floats off the boss, at " << offset.x << ", " << offset.y;
    }
    // Without this a sign that was not drawn at all would pass, since the loop would find nothing
    // to object to.
    EXPECT_GT(changed, 40);
}

TEST_F(world_boss, casts_its_shadow_over_the_ghosts_of_its_intro) {
    auto& boss = enter_world_boss(1);
    // Until the ghosts have closed in on one another and stand still, and no longer.
    ASSERT_TRUE(run_until([&] { return boss.time >= 370; }));
    ASSERT_LT(boss.time, big_boss::intro_length);
    clear_filters();
    // On black, a shadow under the ghosts would not show at all.
    create<backcloth>({}, boss.depth + 1);
    const bitmap shaded = draw();
    hero().destroy(); // Without the hero there is no light, and no shadow.
    const bitmap plain = draw();

    long lit = 0;
    long under_shadow = 0;
    for (const auto& [offset, with, without] : pixels_near(boss, shaded, plain)) {
        // Judged by the picture without the shadow. Judging by the shaded one would drop the
        // darkest pixels and hide the very effect that is measured.
        if (brightness(without) < 30) continue; // the black around the ghosts
        lit += brightness(without);
        under_shadow += brightness(with);
    }
    ASSERT_GT(lit, 0);
    // Compares sums, not single pixels: 30000 without the shadow and 15000 with it give 0.5 and
    // pass, while 24000 with it would give 0.8 and fail.
    EXPECT_LT(static_cast<double>(under_shadow) / static_cast<double>(lit), 0.6)
        << "the ghosts stay as bright as if the boss cast no shadow";
}

TEST_F(world_boss, volleys_follow_its_wounds) {
    struct volley {
        int world, hp;
        bool second_loop;
        side hero_side;
        bullet_type type;
        int bullets;
    };
    // The first row shows the effect of wounds: the boss of world 1 fires 15 bullets in its first
    // volley when unhurt, and 25 here with one point left.
    for (const auto& row : {volley{1, 1, false, side::left, bullet_type::pistol, 25},
                            volley{3, 6, false, side::left, bullet_type::rebound, 10},
                            volley{4, 9, false, side::right, bullet_type::pistol, 6},
                            volley{4, 6, false, side::right, bullet_type::sniper2, 6},
                            volley{4, 6, false, side::right, bullet_type::ghost, 10},
                            volley{4, 5, false, side::down, bullet_type::ghost, 19},
                            volley{4, 2, true, side::down, bullet_type::ghost, 16}}) {
        SCOPED_TRACE(testing::Message() << "world " << row.world << ", hp " << row.hp);
        start_afresh();
        game().bad_ending = row.second_loop;
        auto& boss = enter_world_boss(row.world);
        play_intro();
        // Puts the boss 50 away from the hero so that the hero is on the side named in the row.
        // For the right side the steps are 1 and 0, and the boss lands 50 to the left of the hero.
        if (row.world == 4)
            boss.move_to(hero().position() -
                         point{step_x(row.hero_side), step_y(row.hero_side)} * 50);
        hero().idle_time = 15;
        boss.hp = row.hp;
        // One below the shooting turn, so that the next turn fires. Its 8 frames are just enough
        // for the volley to appear.
        boss.move_turn = big_boss::turn_to_shoot - 1;
        pass_turn(8);
        EXPECT_EQ(bullets_of(row.type), row.bullets);
        EXPECT_EQ(exists<bullet_not_spawn>(), row.world == 4 && !row.second_loop);
    }
}

TEST_F(world_boss, loses_one_point_to_a_sword_and_is_then_safe_for_four_turns) {
    const auto& boss = enter_world_boss(1);
    play_intro();
    create<knife>(boss.position());
    // After 7 frames the sword has already become a knife_get but the point is not yet lost; that
    // follows in the eighth.
    run(7);
    EXPECT_EQ(boss.hp, 6);
    EXPECT_EQ(count<knife_get>(), 1);
    run(1);
    EXPECT_EQ(boss.hp, 5);

    // The first of these swords holds the count at its threshold, which must not hit again.
    for (int turn = 0; turn < 4; ++turn) {
        strike(boss);
        EXPECT_EQ(boss.hp, 5);
        destroy_all<knife>();
        pass_turn();
    }
    strike(boss);
    EXPECT_EQ(boss.hp, 4);
}

TEST_F(world_boss, sparks_where_the_thrown_sword_struck_its_edge_not_at_its_middle) {
    const auto& boss = enter_world_boss(1);
    play_intro();
    // This offset is about 14.4 long, the root of 144 + 64, so the edge and the middle stay
    // clearly apart in the checks below.
    create<knife>(boss.position() + point{12, 8});
    ASSERT_TRUE(run_until([] { return exists<knife_get>(); }, 30));
    const point struck = first<knife_get>()->position();
    ASSERT_GT(distance(struck, boss.position()), 10);
    int at_the_sword = 0;
    int at_the_middle = 0;
    // The positions are compared exactly: one spark must share the place of the knife_get, and
    // none may sit on the boss's own.
    for (const auto& spark : all<hit_effect>()) {
        at_the_sword += spark.position() == struck;
        at_the_middle += spark.position() == boss.position();
    }
    EXPECT_EQ(at_the_sword, 1);
    EXPECT_EQ(at_the_middle, 0);
}

TEST_F(world_boss, is_hurt_by_a_deflected_shot_a_boomerang_and_even_while_it_blinks_a_ring) {
    auto& boss = enter_world_boss(1);
    play_intro();
    // Returns the points that one attempt costs. The 60 frames give the hit time to land, and the
    // clearing keeps leftovers of one attempt from counting in the next.
    const auto cost_of = [&](const std::function<void()>& attempt) {
        const int before = boss.hp;
        attempt();
        run(60);
        destroy_all<bullet>();
        destroy_all<knife_get>();
        return before - boss.hp;
    };
    const auto deflected_shot = [&] {
        auto& shot = create<bullet>(boss.position());
        shot.type = bullet_type::pistol;
        shot.deflected = true;
    };
    const auto returning_sword = [&] {
        auto& sword = create<knife_get>(boss.position());
        sword.turns_to_fly = 0;
        sword.move_time = 30;
    };
    // The order of these attempts matters. The same sword costs nothing until knife_boomerang is
    // set, and its hit then protects the boss, so the deflected shot after it costs nothing while
    // the ring still does.
    EXPECT_EQ(cost_of(returning_sword), 0);
    game().knife_boomerang = true;
    EXPECT_EQ(cost_of(returning_sword), 1);
    EXPECT_EQ(cost_of(deflected_shot), 0);
    EXPECT_EQ(cost_of([&] { create<retribution_bubble>().move_to(boss.position()); }), 1);
    // Ends the protection by hand, which shows that the shot failed before only because of it.
    boss.iturn = 0;
    EXPECT_EQ(cost_of(deflected_shot), 1);
}

TEST_F(world_boss, of_the_second_world_fires_more_beams_in_its_jump_the_more_it_is_hurt) {
    for (const auto& [hp, beams] : {std::pair{7, 3}, {4, 9}}) {
        start_afresh();
        auto& boss = enter_world_boss(2);
        play_intro();
        // With the room's enemies gone, the bullets counted below come from the boss.
        destroy_all<enemy>();
        boss.hp = hp;
        boss.move_turn = boss.max_turns();
        pass_turn();
        pass_turn();
        EXPECT_FALSE(exists<bullet>());
        pass_turn(20);
        EXPECT_EQ(bullets_of(bullet_type::laser_line), beams);
    }
}

TEST_F(world_boss, takes_no_turn_in_a_bubble_and_every_second_one_under_the_half_health_curse) {
    const auto& boss = enter_world_boss(1);
    play_intro();
    create<slow_collider>(boss.position());
    run(30);
    pass_turn();
    EXPECT_EQ(boss.move_turn, 1);

    destroy_all<slow_collider>();
    // Without the curse a turn begun with is_turn at 2 still counts and takes move_turn from 1 to
    // 2. Under the curse the next one leaves it at 2, and one begun with is_turn at 1 takes it to
    // 3.
    hero().is_turn = 2;
    pass_turn();
    EXPECT_EQ(boss.move_turn, 2);
    game().curse_half_hp = true;
    pass_turn();
    EXPECT_EQ(boss.move_turn, 2);
    hero().is_turn = 1;
    pass_turn();
    EXPECT_EQ(boss.move_turn, 3);
}

TEST_F(world_boss, comes_weakened_by_the_upgrade_and_by_the_curse) {
    struct weakening {
        int world;
        bool cursed;
        int hp;
    };
    // In world 1 the boss has 6 points with neither, as the sword test shows, 5 with the upgrade
    // alone and 3 with the curse as well. The curse also raises the damage of its shots from 1 to
    // 3.
    for (const auto row : {weakening{1, false, 5},
                           {2, false, 5},
                           {3, false, 6},
                           {4, false, 6},
                           {1, true, 3},
                           {2, true, 4}}) {
        start_afresh();
        game().wounded_beast = true;
        game().curse_strong_bosses = row.cursed;
        const auto& boss = enter_world_boss(row.world);
        play_intro();
        EXPECT_EQ(boss.hp, row.hp) << "world " << row.world;
        pass_turn();
        pass_turn(8);
        for (const auto& shot : all<bullet>()) EXPECT_EQ(shot.damage, row.cursed ? 3 : 1);
    }
}

TEST_F(world_boss, calls_minions_only_in_the_second_loop) {
    for (const bool second_loop : {false, true}) {
        start_afresh();
        game().bad_ending = second_loop;
        auto& boss = enter_world_boss(2);
        play_intro();
        destroy_all<enemy>(); // Those that the room starts with.
        // The count starts again from zero, so that enemies from before the blow do not use up the
        // boss's allowance.
        boss.enemies_created = 0;
        strike(boss);
        run(100);
        EXPECT_EQ(exists<enemy>(), second_loop);
        EXPECT_LE(count<enemy>(), boss.enemies_to_spawn);
    }
}

TEST_F(world_boss, is_driven_off_by_a_hero_on_its_own_cell_and_not_by_one_beside_it) {
    // The boss rests on the floor a cell away from a spot within the hero's reach at the door.
    constexpr point boss_cell{150, 250};
    struct landing {
        point spot;
        bool drives_it_off;
    };
    for (const auto& [spot, drives_it_off] : {landing{{130, 250}, false}, {boss_cell, true}}) {
        SCOPED_TRACE(testing::Message() << "hero on " << spot.x << ", " << spot.y);
        start_afresh();
        auto& boss = enter_world_boss(1);
        // The spawn point has to move before the intro is played, because the boss takes its place
        // from it.
        for (auto& spawn_point : all<big_boss_spawnpoint>())
            if (spawn_point.side == side::right) spawn_point.move_to(boss_cell);
        play_intro();
        ASSERT_EQ(boss.position(), boss_cell);
        // With a sword the landing would be a blow, and a boss that has just been hit stays put.
        hero().knifes = 0;

        hero_input pad{*this};
        ASSERT_TRUE(pad.start_jump(spot));
        ASSERT_TRUE(run_until([&] { return hero().position() == spot; }, 60));
        // It bears a hero who stands on it for 34 frames after the landing, then leaves at once.
        constexpr int patience = 100;
        // Counts the frames until the boss leaves, up to the limit. A boss that stays reaches 100,
        // which is what the landing 20 beside it expects.
        int frames_borne = 0;
        while (boss.position() == boss_cell && frames_borne < patience) {
            run();
            ++frames_borne;
        }
        EXPECT_EQ(frames_borne, drives_it_off ? 34 : patience);
        run(60);
        EXPECT_EQ(boss.position() != boss_cell, drives_it_off);
        EXPECT_EQ(boss.overlaps(hero()), !drives_it_off);
        EXPECT_FALSE(boss.moving);
    }
}

TEST_F(world_boss, falls_into_pieces_that_each_show_their_own_half) {
    for (const int world : {1, 2, 3, 4}) {
        SCOPED_TRACE(world);
        start_afresh();
        auto& boss = enter_world_boss(world);
        play_intro();
        // One point left makes the single strike deadly.
        boss.hp = 1;
        strike(boss);
        ASSERT_FALSE(exists<big_boss>());
        ASSERT_GE(count<big_boss_death>(), 2);
        // Only the top part may show image 1; every other piece shows image 0.
        for (const auto& piece : all<big_boss_death>())
            EXPECT_EQ(piece.image, piece.part == remains_part::top ? 1 : 0);
    }
}

TEST_F(world_boss, does_not_come_back_to_a_cleared_room) {
    start_in_cleared_room(room_big_boss_1);
    EXPECT_FALSE(exists<big_boss>());
    EXPECT_FALSE(exists<big_boss_death>());
    EXPECT_FALSE(exists<health>());
}

TEST_F(world_boss, can_be_beaten_with_the_pad_and_the_way_on_opens) {
    for (const int world : {1, 2, 3, 4}) {
        for (const bool second_loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << "world " << world << ", loop " << second_loop + 1);
            start_afresh();
            game().bad_ending = second_loop;
            // Varies the entrance without doubling the runs: world 1 takes side 1 and then side 3,
            // world 4 takes side 0 and then side 2. Over the eight fights each of the four sides
            // comes up twice.
            auto& boss = enter_world_boss(world, all_sides[(world + 2 * second_loop) % 4]);
            play_intro();
            ASSERT_TRUE(fight_to_the_death(boss));
            EXPECT_TRUE(exists<big_boss_death>());
            EXPECT_FALSE(exists<enemy>());
            EXPECT_FALSE(exists<bullet>());
            // The first three worlds open an exit in the room, whereas beating the fourth leads
            // straight to the ending.
            EXPECT_TRUE(run_until(
                [&] { return world < 4 ? exists<world_exit>() : current_room() == room_ending; }));
        }
    }
}

} // namespace
} // namespace vantle
