#pragma once

// The controller's share of laying out a world. Each step tests its own conditions.

namespace vantle {

/// Room start: in a hub room whose world has no map yet, fills the pools and seeds the map.
void set_up_world();

/// Counts the frames of an unfinished map and helps a stalled one along.
void watch_generation();

/// Works out `map_perc_revealed`.
void update_revealed_share();

/// Passes the "reveal all" upgrades on to the cells, when the hero has rested for 10 frames.
void hand_over_reveals();

/// Fills the miniboss and altar room lists on a world's 15th frame.
void fill_special_room_lists();

} // namespace vantle
