/*
 * Steps into a room, then marks the hero's map cell as resolved before waiting for the hero, so
 * the wait already runs in a cleared room.
 */
#include "tests/support/world_test.h"

#include "world/map_player.h"

namespace vantle {

void world_test::start_in_cleared_room(room_id room, side entry) {
    step_into_room(*session, room, entry);
    first<map_player>()->hero_cell->status = cell_status::resolved;
    await_hero(*session);
}

} // namespace vantle
