/*
 * Creates the controller before entering the first room, so that it is there when the room starts.
 */
#include "core/game.h"

#include "assets.h"
#include "core/game_system.h"

namespace vantle {

void start_game() {
    create<game_system>({}, controller_depth);
    go_to_room(room_logo);
}

} // namespace vantle
