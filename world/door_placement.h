#pragma once

#include "core/side.h"
#include "platform/maths.h"

#include <vector>

namespace vantle {

/// The controller's whole frame-begin: arrival bats, `world_generated`, doors, then map travel.
void begin_world_frame();

/// Room start: no doors made, no tries spent, every candidate list full.
void reset_door_placement();

/// Every frame; shuffles the candidate lists when it is due.
void shuffle_door_candidates();

/// Every place at which the door of that side may be tried, in any room.
std::vector<point> places_tried_for_door(side wall);

} // namespace vantle
