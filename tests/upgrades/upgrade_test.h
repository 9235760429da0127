#pragma once

#include "player/player.h"
#include "tests/support/game_test.h"
#include "upgrades/upgrade_key.h"

namespace vantle {

/// The real hero, with a pad, in a bare hall: it starts on the floor, under a low ceiling.
struct upgrade_test : game_test {
    static constexpr point floor_spot{250, 190};
    static constexpr point ceiling_spot{250, 130};

    /// Starts a room with the hall in it, and lets the hero settle.
    void enter_hall();
    /// A returning player's castle hub, run until its monoliths' offers are fully grown.
    void enter_castle();
    /// The first world's hub, run until its map is made and the hero has arrived.
    void enter_world();

    player& hero() { return *first<player>(); }
    /// Has the hero take an offer of `key`, by the pad.
    void take(upgrade_key key);
    /// Flies the hero to `spot` and waits until that turn is over.
    void land_on(point spot);
    /// From the floor to the ceiling or back, `turns` times.
    void pass_turns(int turns = 1);
    /// Aims with the stick and throws.
    void throw_sword(double degrees);
};

} // namespace vantle
