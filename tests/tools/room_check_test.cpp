#include "rooms/solid.h"
#include "tests/support/world_test.h"
#include "tools/playtest/jump_graph.h"
#include "tools/playtest/room_check.h"
#include "tools/playtest/room_likeness.h"

#include <algorithm>

namespace vantle {
namespace {

using room_check = world_test;

TEST_F(room_check, finds_the_half_of_a_room_that_is_walled_off) {
    start_in_cleared_room(room_14_4);
    place<solid>({.at = {280, 20}, .yscale = 12});
    room_report report;
    check_reach(*session, report);
    EXPECT_TRUE(report.faults.contains("the hero is trapped at row 7 column 20"));
    EXPECT_TRUE(report.faults.contains("an enemy at row 7 column 20 is out of reach"));
}

TEST_F(room_check, sees_through_a_mirrored_copy) {
    start_in_cleared_room(room_2_4);
    const std::string plan = room_plan();
    std::string mirrored = plan;
    for (auto row = mirrored.begin(); row != mirrored.end(); row += 16) std::reverse(row, row + 16);
    EXPECT_NE(plan, mirrored);
    EXPECT_EQ(likeness(plan, mirrored), 1);
}

TEST_F(room_check, hero_can_jump_on_from_loose_rubble) {
    start_in_cleared_room(room_14_4);
    create<parent_solid>({220, 140});
    EXPECT_TRUE(land_hero(*session, {{230, 130}, floor_angle}));
}

} // namespace
} // namespace vantle
