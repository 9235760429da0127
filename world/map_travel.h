#pragma once

namespace vantle {

/// Frames from the closing of the big map to the travel.
inline constexpr int travel_delay = 25;
/// Before this frame of a world the big map can be looked at but not moved.
inline constexpr int first_travel_time = 300;
/// Up to this frame of a world the map opens at once and leads to any room.
inline constexpr int early_rules_end = 650;

/// Reads the map key and the directions: opens and closes the big map and moves over it.
void warp_on_world();

/// Every frame: counts `map_input_refresh` and `map_reset` down.
void count_down_map_locks();

/// Every frame, after the world's clock: keeps the map shut while the hero arrives in a world.
void hold_map_on_arrival();

/// Frame end: goes to the chosen room once the big map has been closed for long enough.
void travel_to_chosen_room();

} // namespace vantle
