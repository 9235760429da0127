#pragma once

namespace vantle {

/// Whether regular enemies act only on every second landing: at low health with the berserker
/// upgrade, and always under the curse of half hit points.
bool two_moves_rule();

/// What the hero's turn pulse reads; -1 while there is no hero.
double turn_pulse_value();

/// Effects play at full speed only while a landing is under way and no cast bubble is in force.
bool time_is_running(double pulse_above = 3);

} // namespace vantle
