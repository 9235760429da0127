/*
 * Enters each puzzle room four times, with seeds 1 to 4 and from a different side each time, and
 * expects the trial check to find no fault.
 */
#include "tests/support/world_test.h"
#include "tools/playtest/staging.h"
#include "tools/playtest/trial_check.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

using trial_rooms = world_test;

TEST_F(trial_rooms, all) {
    for (int k = 0; k < 4; ++k)
        for (const room_id room : puzzle_rooms()) {
            start_afresh(k + 1);
            step_into_room(*session, room, static_cast<side>(k));
            await_hero(*session);
            EXPECT_EQ(fault_in_trial(*session), "") << name_of(room) << " " << k;
        }
}

} // namespace
} // namespace vantle
