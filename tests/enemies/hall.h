#pragma once

#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "player/spawn.h"
#include "rooms/solid.h"
#include "tests/support/hero_input.h"
#include "world/world_exit.h"

namespace vantle {

/// The hero at the left end of a long hall, whose free cells have their centres at x 90 to 390 and
/// y 130 to 210.
struct hall_test : game_test {
    static constexpr point floor_spot{130, 210};
    static constexpr point ceiling_spot{130, 130};
    static constexpr point in_the_way{130, 170}; ///< On the jump between those two.
    static constexpr point far_floor{330, 210};
    static constexpr point far_air{330, 170};

    hero_input pad{*this};

    hall_test() {
        // The castle, emptied: it has no map, so no enemies come unasked.
        game().runs = 1;
        enter(room_HUB_HUB);
        destroy_all<solid>();
        destroy_all<player_dive>();
        destroy_all<world_exit_spawner>();
        for (const rect& area : {rect{60, 220, 420, 240}, rect{60, 100, 420, 120},
                                 rect{60, 120, 80, 220}, rect{400, 120, 420, 220}})
            add_block(area);
        game().this_biome_time = game().this_run_time = 1000;
        run(60);
        create<player>(floor_spot);
        run(310);
    }

    static player& hero() { return *first<player>(); }

    static void add_block(const rect& area) {
        place<solid>({.at = {area.left, area.top},
                      .xscale = area.width() / cell_size,
                      .yscale = area.height() / cell_size});
    }

    /// Fully grown, and asleep until the next turn.
    handle<enemy> add(enemy_kind kind, point at) {
        handle<enemy> foe = create<enemy>(at);
        foe->enemy_type = kind;
        run(170);
        foe->shoot_turn = 0;
        return foe;
    }

    /// It has noticed the hero, and `shoot_turn` decides when it fires.
    static void rouse(enemy& foe, int shoot_turn) {
        foe.wake_up = 1;
        foe.alert = true;
        foe.shoot_turn = shoot_turn;
    }

    static handle<bullet> fire(bullet_type type, point from, double direction) {
        auto& shot = create<bullet>(from);
        shot.type = type;
        shot.direction = shot.angle = direction;
        return shot;
    }

    static int count_bullets(bullet_type type) {
        int found = 0;
        for (const auto& shot : all<bullet>()) found += shot.type == type;
        return found;
    }

    /// Jumps from the floor to the ceiling or back.
    bool hop() { return pad.jump_to(hero().y > in_the_way.y ? ceiling_spot : floor_spot); }

    /// Hops, then waits for everything that the landing set going.
    void take_turn() {
        ASSERT_TRUE(hop());
        run(60);
    }
};

} // namespace vantle
