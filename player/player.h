#pragma once

#include "core/side.h"
#include "platform/platform.h"
#include <optional>

namespace vantle {

/// The hero's timer that every landing arms. It reads 15 down to 0 over the 16 contact frames and
/// -1 at all other times; whatever moves "on the turn" watches it.
constexpr int turn_pulse = 0;
/// The hero's timer that paces the blinking while invulnerable.
constexpr int blink_timer = 1;
/// The hero's timer that, when it runs out, turns a finished combo into a heal.
constexpr int combo_heal_timer = 3;
/// While this timer of the hero runs, a jump through an enemy does not hurt the enemy.
constexpr int dash_guard = 4;

/// The hero. It clings to a cell beside a block and moves only by flying to a landing contact. It
/// is made anew in every room, so whatever must outlast a room is kept by the controller.
struct player : object<player> {
    // The turn clock.
    int idle_time = 0; ///< Frames since the last landing ended; -1 during one, held in flight.
    int is_turn = 1;   ///< Alternates 1 and 2 under the two-moves rule; enemies act on 1.
    int turn = 0;      ///< Frames against a surface without a break, up to 5.
    int iframe = 0;    ///< Landings of invulnerability left.
    double max_hook_distance = 0;

    std::optional<side> land_direction;
    double y_sol_offset = 0;
    bool jumping = false;

    int knifes = 0;
    double haxis = 0;
    double vaxis = 0;
    bool kconfirm = false;

    bool on_door = false;
    int is_exiting = 0;
    int world_exit_time = 0;

    double c_image_xscale = 1;
    double c_image_yscale = 1;
    double deflection_time = 0; ///< The parry clock: a parried bullet starts it at 1.
    int health_part_time = 0;   ///< A heal sets it to 60.

    /// The stick is off centre.
    bool aiming() const { return haxis != 0 || vaxis != 0; }
    /// Starts the flat-colour flash of 120 frames.
    void flash(colour shade);
};

} // namespace vantle
