/*
 * Beats a miniboss and then a world boss by setting their health to zero, leaves the room and
 * walks back in. Neither the boss nor its reward may be there again, and the miniboss tally must
 * not move.
 */
#include "bosses/boss_parent.h"
#include "tests/world/pad_player.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

using beaten_boss = pad_player;

TEST_F(beaten_boss, is_gone_and_pays_nothing_when_the_hero_walks_back_in) {
    for (const auto room : {room_boss_a1, room_big_boss_1}) {
        SCOPED_TRACE(name_of(room));
        start_afresh();
        start_in_room(room);
        run(200);
        first<boss_parent>()->hp = 0;
        run(2);
        ASSERT_TRUE(exists<health>());
        game().bosses_defeated = game().bosses_to_defeat; // Or the world boss's door stays locked.
        const int beaten = game().minibosses_defeated;

        ASSERT_TRUE(leave_by(side::left));
        ASSERT_TRUE(leave_by(side::right));
        // The first visit had its boss within 200 frames, so one that came back would show by now.
        run(300);
        ASSERT_EQ(current_room(), room);
        EXPECT_FALSE(exists<enemy_parent>());
        EXPECT_FALSE(exists<health>());
        EXPECT_EQ(game().minibosses_defeated, beaten);
    }
}

} // namespace
} // namespace vantle
