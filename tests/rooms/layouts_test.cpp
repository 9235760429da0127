/*
 * Enters every room with boss or upgrade in its name from each side, and checks that the hero
 * arrives on an exit side with somewhere to jump.
 */
#include "player/hook_next.h"
#include "tests/support/world_test.h"
#include "world/exit_sides.h"

namespace vantle {
namespace {

using layouts = world_test;

TEST_F(layouts, of_bosses_and_altars_let_the_hero_in_from_every_side) {
    for (int number = 1; number <= room_count(); ++number) {
        const auto room = static_cast<room_id>(number);
        const std::string_view name = name_of(room);
        if (name.find("boss") == name.npos && name.find("upgrade") == name.npos) continue;
        for (const side entry : all_sides) {
            // Names the room and side in any failure, which the loops would otherwise hide.
            SCOPED_TRACE(std::string{name} + " from " + std::string{name_of(entry)});
            // A fresh start keeps one entry from affecting the next.
            start_afresh(number);
            start_in_room(room, entry);
            run(60);
            EXPECT_TRUE(hero().overlapping<exit_sides>());
            EXPECT_TRUE(exists<hook_next>());
        }
    }
}

} // namespace
} // namespace vantle
