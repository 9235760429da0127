#pragma once

#include "tests/support/game_test.h"

namespace vantle {

/// Plays the hero of a running game by input alone, as a player with one kind of device would.
///
///     hero_input pad{*this};
///     ASSERT_TRUE(pad.jump_to({150, 190}));
class hero_input {
public:
    enum class device { pad, mouse_and_keys, touch };

    explicit hero_input(game_test& test, device used = device::pad);

    /// Pushes the stick toward a point of the room and holds it until the aim has settled.
    void aim_at(point target);
    void let_go();

    // Each returns in the frame in which the game acts on the press.
    void press_jump();
    void press_throw();
    void press_bubble();

    /// Aims and presses jump; false if no jump began.
    bool start_jump(point target);
    /// Runs until the landing is over and the hero may jump again; false if it never may.
    bool finish_turn();
    /// A whole jump, to the landing spot at `target`, or else to the one that aiming there picks.
    bool jump_to(point target);
    /// Any whole jump, for tests that only need a turn to pass.
    bool pass_turn();
    /// Returns in the frame in which the sword leaves; false if none did.
    bool throw_toward(point target);

private:
    void tap(point in_room);

    game_test& test_;
    device used_;
};

} // namespace vantle
