#pragma once

#include "player/player.h"
#include "player/spawn.h"
#include "rooms/solid.h"
#include "tests/support/hero_input.h"
#include "world/world_exit.h"

namespace vantle {

/// The castle, emptied, with walls one cell thick round `inside` and the hero standing at
/// `hero_at`. The castle has no map, so no enemies come unasked.
struct walled_box_test : game_test {
    hero_input pad{*this};

    walled_box_test(const rect& inside, point hero_at) {
        game().runs = 1;
        enter(room_HUB_HUB);
        destroy_all<solid>();
        destroy_all<player_dive>();
        destroy_all<world_exit_spawner>();
        const double outer_left = inside.left - cell_size;
        const double outer_right = inside.right + cell_size;
        for (const rect& wall :
             {rect{outer_left, inside.bottom, outer_right, inside.bottom + cell_size},
              rect{outer_left, inside.top - cell_size, outer_right, inside.top},
              rect{outer_left, inside.top, inside.left, inside.bottom},
              rect{inside.right, inside.top, outer_right, inside.bottom}})
            add_block(wall);
        // Long into a run, so that the hero needs no arrival portal.
        game().this_biome_time = game().this_run_time = 1000;
        run(60);
        create<player>(hero_at);
        run(310);
    }

    static player& hero() { return *first<player>(); }

    static void add_block(const rect& area) {
        place<solid>({.at = {area.left, area.top},
                      .xscale = area.width() / cell_size,
                      .yscale = area.height() / cell_size});
    }
};

} // namespace vantle
