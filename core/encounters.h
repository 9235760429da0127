#pragma once

namespace vantle {

// The controller's steps that pace the fighting. Each tests its own conditions.

/// Room start: how many enemies a combat room sends, and how many at once.
void size_combat_room();

void watch_for_miniboss();
void watch_for_puzzle();
/// Counts the enemies; a room that has held some for two seconds may raise `level`.
void roll_difficulty_when_due();
/// Tops a started combat room up after each of the hero's turns.
void send_combat_wave();
void refill_infinite_room();

} // namespace vantle
