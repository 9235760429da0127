#pragma once

#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "tests/support/walled_box.h"

namespace vantle {

/// The hero at the left end of a long hall, whose free cells have their centres at x 90 to 390 and
/// y 130 to 210.
struct hall_test : walled_box_test {
    static constexpr point floor_spot{130, 210};
    static constexpr point ceiling_spot{130, 130};
    static constexpr point in_the_way{130, 170}; ///< On the jump between those two.
    static constexpr point far_floor{330, 210};
    static constexpr point far_air{330, 170};

    hall_test() : walled_box_test({80, 120, 400, 220}, floor_spot) {}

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
