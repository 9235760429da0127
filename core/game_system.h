#pragma once

#include "core/audio_state.h"
#include "core/input.h"
#include "core/input_state.h"
#include "core/lifetime_progress.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "enemies/spawn_state.h"
#include "platform/platform.h"
#include "player/hero_state.h"
#include "rooms/scenery_state.h"
#include "screens/overlay_state.h"
#include "upgrades/seen_flags.h"
#include "upgrades/upgrade_effects.h"
#include "world/map_state.h"

#include <string>
#include <vector>

namespace vantle {

inline constexpr int controller_depth = -11999;
inline constexpr point room_centre{room_width / 2, room_height / 2};

/// The controller: the one instance that lives as long as the game. It holds everything that
/// outlives a room, and it runs before every other instance in each phase of a frame.
struct game_system : object<game_system>,
                     settings,
                     lifetime_progress,
                     seen_flags,
                     run_state,
                     room_state,
                     audio_state,
                     input_state,
                     input_flags,
                     hero_state,
                     aim_state,
                     scenery_state,
                     map_generation_state,
                     map_travel_state,
                     door_state,
                     spawn_state,
                     upgrade_effects,
                     upgrade_state,
                     overlay_state {
    std::vector<std::vector<std::string>> text_grid; ///< The text table, row by row.
    bool save_enabled = true; ///< Off only when saving would overwrite a file we could not read.

    void on_create() override;
    void on_room_start() override;
    void on_frame_begin() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;
    void on_room_end() override;
    void on_async_load() override;
    void on_game_end() override;
};

game_system& game();

} // namespace vantle
