#pragma once

#include "player/player.h"
#include "tests/support/game_test.h"
#include "tools/playtest/staging.h"

namespace vantle {

/// For tests that need the real hero in a room of a generated world.
struct world_test : game_test {
    /// The hero rests in that world's hub.
    void start_in_world(int world = 1) { arrive_in_world(*session, world); }

    /// The hero has just come into `room` by its door on `entry`, and the room's enemies are on
    /// their way. Altars, trials and shared arenas are taken in the current world, or the first.
    void start_in_room(room_id room, side entry = side::left) {
        step_into_room(*session, room, entry);
        await_hero(*session);
    }

    /// The same in a room that counts as cleared, so that no enemies come.
    void start_in_cleared_room(room_id room, side entry = side::left);

    static player& hero() { return *first<player>(); }
};

} // namespace vantle
