/*
 * Tries the playtest tools that judge rooms on real rooms, some of them spoilt on purpose. The
 * hero enters a cleared room, so no enemies disturb the check; the test then adds a wall or moves
 * the portal, lets the check fill a report and looks for the exact words of the faults.
 */
#include "rooms/solid.h"
#include "tests/support/world_test.h"
#include "tools/playtest/jump_graph.h"
#include "tools/playtest/room_check.h"
#include "tools/playtest/room_likeness.h"
#include "world/world_exit.h"

#include <algorithm>
#include <string_view>

namespace vantle {
namespace {

using room_check = world_test;

TEST_F(room_check, finds_the_half_of_a_room_that_is_walled_off) {
    start_in_cleared_room(room_14_4);
    // A wall twelve cells tall, meant to cut the room in two; the cell named below lies on the
    // half that the hero cannot leave.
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
    // The plan is one string with 16 characters to a row. Its length must be a multiple of 16, as
    // the loop ends only on meeting the end exactly.
    for (auto row = mirrored.begin(); row != mirrored.end(); row += 16) std::reverse(row, row + 16);
    // A symmetrical room would equal its own mirror image, and the likeness below would prove
    // nothing.
    EXPECT_NE(plan, mirrored);
    EXPECT_EQ(likeness(plan, mirrored), 1);
}

TEST_F(room_check, hero_can_jump_on_from_loose_rubble) {
    start_in_cleared_room(room_14_4);
    // The landing point asked for is 10 to the right of this block's position and 10 above it.
    create<parent_solid>({220, 140});
    EXPECT_TRUE(land_hero(*session, {{230, 130}, floor_angle}));
}

// The room may have other faults that do not matter to these tests, so only those that mention the
// portal are kept.
std::vector<std::string> faults_about_the_portal(const room_report& report) {
    std::vector<std::string> found;
    std::ranges::copy_if(report.faults, std::back_inserter(found), [](std::string_view fault) {
        return fault.find("the portal") != std::string_view::npos;
    });
    return found;
}

TEST_F(room_check, refuses_a_portal_over_a_floor_that_a_jump_into_it_would_end_on) {
    start_in_cleared_room(room_big_boss_1);
    first<world_exit_spawner>()->move_to({250, 130}); // Right on the middle ledge.
    room_report report;
    check_reach(*session, report);
    EXPECT_TRUE(report.faults.contains("the portal at its widest touches the hero resting at row 7 "
                                       "column 13"));
    // Where the jump starts is left open; the beginning and the end of the message are enough to
    // know the fault.
    EXPECT_TRUE(std::ranges::any_of(faults_about_the_portal(report), [](std::string_view fault) {
        return fault.starts_with("a jump from") &&
               fault.ends_with("lands at row 7 column 13 instead");
    }));
}

TEST_F(room_check, passes_a_portal_in_open_air) {
    start_in_cleared_room(room_big_boss_1);
    room_report report;
    check_reach(*session, report);
    EXPECT_EQ(faults_about_the_portal(report), std::vector<std::string>{});
    // A check that tried no landings would find no faults either, so this shows that it did its
    // work.
    EXPECT_GT(report.landings, 0);
}

} // namespace
} // namespace vantle
