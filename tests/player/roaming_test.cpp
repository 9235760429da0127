/*
 * Plays ten random jumps in each of a sample of rooms. After every jump the hero must touch a
 * block, overlap none and have a spot to go to next.
 */
#include "player/hook_next.h"
#include "player/mouse.h"
#include "player/player_hook.h"
#include "rooms/solid.h"
#include "tests/support/hero_input.h"
#include "tests/support/world_test.h"

namespace vantle {
namespace {

using roaming = world_test;

TEST_F(roaming, wild_aiming_always_ends_on_the_marked_surface_with_somewhere_to_go) {
    hero_input pad{*this};
    // Steps of nine visit rooms 1, 10, 19 and so on, and the remainder by four changes the side
    // from one number to the next.
    for (int number = 1; number <= room_count(); number += 9) {
        const auto room = static_cast<room_id>(number);
        if (!world_of(room) || name_of(room).find("boss") != std::string_view::npos) continue;
        start_in_cleared_room(room, all_sides[number % 4]);
        run(100);
        for (int jump = 0; jump < 10; ++jump) {
            SCOPED_TRACE(testing::Message()
                         << name_of(room) << " from " << hero().x << ", " << hero().y);
            pad.aim_at(hero().position() + along(random_real(0, 360)));
            // The mark is read before the press, as the cursor may move on during the jump.
            const point marked = first<mouse>()->position();
            pad.press_jump();
            // A random direction may offer nothing to jump to, so the landing is compared only if
            // a hook appeared.
            const bool jumped = exists<player_hook>();
            ASSERT_TRUE(pad.finish_turn());
            if (jumped) {
                EXPECT_LE(distance(hero().position(), marked), cell_size);
            }
            run(80);
            EXPECT_TRUE(hero().by_any_block());
            EXPECT_FALSE(hero().overlapping<parent_solid>());
            EXPECT_TRUE(exists<hook_next>()) << hero().x << ", " << hero().y;
        }
        pad.let_go();
    }
}

} // namespace
} // namespace vantle
