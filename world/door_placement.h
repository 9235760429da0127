#pragma once

namespace vantle {

/// The controller's whole frame-begin: arrival bats, `world_generated`, doors, then map travel.
void begin_world_frame();

/// Room start: no doors made, no tries spent, every candidate list full.
void reset_door_placement();

/// Every frame; shuffles the candidate lists when it is due.
void shuffle_door_candidates();

} // namespace vantle
