#pragma once

namespace vantle {

/// Reads the map key and the directions: opens and closes the big map and moves over it.
void warp_on_world();

/// Every frame: counts `map_input_refresh` and `map_reset` down.
void count_down_map_locks();

/// Every frame, after the world's clock: `player_is_warping` and the default target in a world's
/// first frames.
void hold_map_on_arrival();

/// Frame end: goes to the chosen room once the big map has been closed for long enough.
void travel_to_chosen_room();

} // namespace vantle
