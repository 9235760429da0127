#pragma once

#include "player/player.h"
#include "player/spawn.h"
#include "rooms/solid.h"
#include "tests/support/hero_input.h"
#include "world/world_exit.h"

namespace vantle {

/// The hero alone in a box whose free cells have their centres at x 170 to 270, y 130 to 210.
struct arena_test : game_test {
    static constexpr point floor_spot{210, 210};
    static constexpr point ceiling_spot{210, 130};
    static constexpr point left_wall_spot{170, 170};
    static constexpr point right_wall_spot{270, 170};

    hero_input pad{*this};

    arena_test() {
        // The castle, emptied: it has the touch controls, but no enemies and no map.
        game().runs = 1;
        enter(room_HUB_HUB);
        destroy_all<solid>();
        destroy_all<player_dive>();
        destroy_all<world_exit_spawner>();
        for (const rect& area : {rect{140, 220, 300, 240}, rect{140, 100, 300, 120},
                                 rect{140, 120, 160, 220}, rect{280, 120, 300, 220}})
            add_block(area);
        // Long into a run, so that the hero needs no arrival portal.
        game().this_biome_time = game().this_run_time = 1000;
        run(60);
        create<player>(floor_spot);
        run(310);
    }

    static void add_block(const rect& area) {
        place<solid>({.at = {area.left, area.top},
                      .xscale = area.width() / cell_size,
                      .yscale = area.height() / cell_size});
    }

    static player& hero() { return *first<player>(); }
};

} // namespace vantle
