/*
 * Derives the pace of play from the game state and the hero's pulse; without a hero, the idle
 * value fails the default test and time stands still.
 */
#include "player/turns.h"

#include "core/game_system.h"
#include "player/player.h"

namespace vantle {

bool two_moves_rule() {
    const auto& controller = game();
    return (controller.move_per_turn == 2 && controller.player_hp < 4) || controller.curse_half_hp;
}

double turn_pulse_value() {
    const auto* hero = first<player>();
    return hero ? hero->timer[turn_pulse] : timer_idle;
}

bool time_is_running(double pulse_above) {
    return turn_pulse_value() > pulse_above && !game().slow;
}

} // namespace vantle
