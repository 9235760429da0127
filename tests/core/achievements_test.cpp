// The two endings and the two trials check their achievements in their own tests.

#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "platform/store.h"
#include "player/slow_collider.h"
#include "tests/player/arena.h"
#include "tests/support/world_test.h"
#include "world/map_cell.h"

namespace vantle {
namespace {

using store::has_achievement;
using progress = world_test;

TEST_F(progress, swords_bubbles_and_kill_counts_earn_their_achievements) {
    auto& g = game();
    start_in_world();
    EXPECT_FALSE(has_achievement("TWO_SWORDS"));
    g.minions_defeated = 200;
    g.minibosses_defeated = 50;
    // A bonus of 1 makes two swords and two bubbles, a bonus of 2 makes three. Rooms are started
    // after each change, so that the game gets to look at both values.
    for (const int bonus : {1, 2}) {
        g.meta_knifes = g.meta_slow_bubbles = bonus;
        start_in_room(room_5_4);
        start_in_room(room_6_4);
    }
    // Asking only after a relaunch shows that the achievements outlast the session. The counts of
    // 200 and 50 must also earn the lower marks of 100 and 25.
    relaunch();
    for (const char* earned : {"TWO_SWORDS", "THREE_SWORDS", "TWO_BUBBLES", "THREE_BUBBLES",
                               "100_ENEMIES", "200_ENEMIES", "MINIBOSS_25", "MINIBOSS_50"})
        EXPECT_TRUE(has_achievement(earned)) << earned;
}

TEST_F(progress, a_world_counts_on_leaving_the_next_hub_and_a_death_back_at_the_castle) {
    for (const auto& [world, earned] :
         {std::pair{2, "WORLD_1_CHECK"}, {3, "WORLD_2_CHECK"}, {4, "WORLD_3_CHECK"}}) {
        // Being in the next world is not enough: in world 2 the check for world 1 is still
        // missing, and it comes with the move to another room.
        start_in_world(world);
        EXPECT_FALSE(has_achievement(earned)) << earned;
        start_in_room(room_upgrade_get);
        EXPECT_TRUE(has_achievement(earned)) << earned;
    }
    EXPECT_FALSE(has_achievement("DIED"));
    game().player_hp = 0;
    EXPECT_TRUE(run_until([] { return has_achievement("DIED"); }));
}

TEST_F(progress, the_whole_map_counts_once_its_last_room_is_revealed) {
    start_in_world();
    start_in_room(room_5_4);
    EXPECT_FALSE(has_achievement("ALL_MAP"));
    for (auto& cell : all<map_cell>()) cell.reveal_time = 51;
    // The revealed cells are given a few frames, but the achievement is asked for only after
    // another room has been entered.
    run(3);
    enter(room_5_4);
    EXPECT_TRUE(has_achievement("ALL_MAP"));
}

struct feats : arena_test {
    static void add_moth(point at) { create<enemy>(at).enemy_type = enemy_kind::small_fly; }
    static void add_shot(point at, double heading) {
        auto& shot = create<bullet>(at);
        shot.type = bullet_type::pistol;
        shot.direction = heading;
    }
};

TEST_F(feats, one_jump_through_several_enemies_is_a_strike) {
    add_moth({270, 130}); // A room's last foe dies too slowly to count.
    // Achievements stay once earned, so the numbers must rise: one moth earns neither, two earn
    // the first, and three add the second.
    for (const int moths : {1, 2, 3}) {
        const point target = hero().position() == floor_spot ? ceiling_spot : floor_spot;
        for (int i = 0; i < moths; ++i) add_moth({210, 158 + 12 * i});
        run(120);
        ASSERT_TRUE(pad.jump_to(target));
        // The foe set apart from the jump's path must be the only one left, which proves that the
        // jump cut every moth in the column.
        ASSERT_EQ(count<enemy>(), 1);
        EXPECT_EQ(has_achievement("2X_STRIKE"), moths >= 2);
        EXPECT_EQ(has_achievement("3X_STRIKE"), moths >= 3);
    }
}

TEST_F(feats, a_bubble_must_hold_five_enemies_or_ten_bullets) {
    for (int i = 0; i < 4; ++i) add_moth({180 + 20 * i, 160});
    for (int i = 0; i < 9; ++i) add_shot({170, 180}, 0);
    game().slow_cooldown = 10;
    run(30);
    pad.press_bubble();
    run(120);
    ASSERT_TRUE(exists<slow_collider>());
    // Four moths and nine bullets are each one short. The bubble must still exist here, or the
    // fifth moth and the tenth bullet would have nothing to join.
    EXPECT_FALSE(has_achievement("FREEZE") || has_achievement("FREEZE_BULLET"));
    add_moth({260, 160});
    add_shot({170, 180}, 0);
    run(15);
    EXPECT_TRUE(has_achievement("FREEZE"));
    EXPECT_TRUE(has_achievement("FREEZE_BULLET"));
}

TEST_F(feats, a_bullet_turned_by_the_sword_is_a_parry) {
    game().bullet_deflect = true;
    game().slow_cooldown = 10;
    add_shot(floor_spot - point{0, 14}, 270);
    // No button is pressed: the shot starts 14 pixels from the hero's spot and has 60 frames to
    // meet the sword.
    EXPECT_TRUE(run_until([] { return has_achievement("PARRY"); }, 60));
}

} // namespace
} // namespace vantle
