#pragma once

#include "core/lifetime_progress.h"

namespace vantle {

enum class game_state { playing, paused };

/// The value of `world` during the ending; it is 0 outside a run and 1 to 4 within one.
inline constexpr int ending_world = 9;

/// Where the run stands: its clocks, its difficulty and its deaths.
struct run_state {
    game_state gamestate = game_state::playing; ///< Also paused while a door exit runs.
    int world = 0;
    int level = 1;              ///< Difficulty: the row of the next room's enemy budget.
    int force_dif_increase = 0; ///< Difficulty rolls that failed since the last forced rise.

    int this_biome_time = 0; ///< Frames since the world was entered.
    int this_run_time = 0;   ///< Frames of the run, pauses left out.

    int dead_time = 0; ///< Frames since the hit points ran out.
    int player_dead_times = 0;
    int player_dead_times_max = 1;

    int meta_reset = 0;   ///< Countdown from a shard pickup to the recompute of the hero's stats.
    int room_to_heal = 0; ///< Rooms with enemies counted by the "blind heal" curse.
    int enemies_defeated_world = 0;
    int bosses_defeated = 0;  ///< Minibosses beaten in this world...
    int bosses_to_defeat = 2; ///< ...and how many unlock the world boss's door
    int miniboss_defeated_biome = 0;

    bool in_a_world() const { return world >= 1 && world <= last_world; }
};

/// What holds for the current room.
struct room_state {
    int room_time = 0; ///< 0 in the controller's first frame of a room, 1 for everyone after it

    bool is_hub_room = false; ///< A world's hub; the castle is none.
    bool is_upgrade_room = false;
    bool is_miniboss_room = false;
    bool is_big_boss_room = false; ///< Holds a world boss or a portal maker, as the castle does.
    bool is_puzzle_room = false;

    bool draw_hud = true;
    bool player_jumped = false;   ///< The hero has landed a jump since the room settled.
    int time_without_enemies = 0; ///< Frames spent *with* enemies; times the difficulty roll.
    int buttons_pressed = 0;
    int hub_hub_exit_time = 0; ///< Frames since the hero touched a world portal.
    double camera_angle = 0;
    int effect_value = 1; ///< Colour levels of the posterise filter.
};

} // namespace vantle
