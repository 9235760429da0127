#pragma once

#include "core/side.h"
#include "platform/platform.h"

#include <optional>
#include <vector>

namespace vantle {

struct map_cell;

/// The laying out of the current world's map.
struct map_generation_state {
    /// Every so many frames of an unfinished map, the old cells start their schedule again.
    static constexpr int restart_period = 200;
    /// An emergency walker is sent when `map_loops` rises to exactly this.
    static constexpr int emergency_loop = 3;

    bool rooms_created = false;   ///< The map has been seeded.
    bool world_generated = false; ///< The map is complete.
    handle<map_cell> hub_cell;
    int world_not_generated_time = 0; ///< Frames of unfinished maps; runs on across worlds.
    int loading_time = 0;             ///< Those spent on this world.
    bool restart_old_cells = false;   ///< Set for one frame in each `restart_period`.
    int map_size = 18;
    int map_loops = 1;

    int tails_to_create = 4;
    int tails_created = 0;
    int max_boss_rooms = 2;
    int boss_room_created = 0;
    int main_boss_rooms_created = 0;
    int max_upgrade_rooms = 2;
    int upgrade_room_created = 0;
    int max_puzzle_room = 1;
    int puzzle_room_created = 0;

    int rooms_revealed = 0;
    double map_perc_revealed = 0;

    std::vector<room_id> normal_rooms;
    std::vector<room_id> puzzle_rooms_list;
    std::vector<room_id> boss_rooms_list;
    std::vector<room_id> upgrade_rooms_list;
    std::vector<int> boss_list; ///< The miniboss kinds still to be met.
};

/// The big map and the way from room to room.
struct map_travel_state {
    bool map_toggle = false; ///< The big map is open.
    bool map_was_toggled = false;
    int map_toggle_call = 0;
    int map_untoggle_call = 0;
    int map_reset = 0;
    int map_input_refresh = 0;
    double map_big_xscale = 0;
    double map_big_yscale = 0;

    bool player_is_warping = false;
    int warp_release = 0;

    std::optional<side> last_exit_pos;  ///< The side by which the last room was left.
    std::optional<side> last_exit_pred; ///< The side of the door being taken.
};

/// The placing of the current room's side doors.
struct door_state {
    per_side<bool> has_exit{{true, true, true, true}};
    per_side<bool> exit_created;
    per_side<int> door_tries;
    per_side<std::vector<int>> door_candidates; ///< Places along each side.
    bool entry_played = false;                  ///< A door has brought the hero in.
};

} // namespace vantle
