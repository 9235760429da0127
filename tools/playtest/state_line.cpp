/*
 * Describes the running game as one line of JSON: a few general fields, then a list with one entry
 * for each instance.
 */
#include "core/game_system.h"
#include "platform/platform.h"
#include "tools/playtest/script.h"

#include <fmt/core.h>

namespace vantle {

std::string state_line() {
    const game_system& state = game();
    // Doubled braces print as single ones, and `{:d}` writes a bool as 0 or 1.
    std::string line = fmt::format(
        R"({{"frame": {}, "room": "{}", "game_system": {{"world": {}, "level": {}, )"
        R"("room_time": {}, "player_hp": {}, "runs": {}, "language": {}, "slow_cooldown": {}, )"
        R"("map_toggle": {:d}, "world_generated": {:d}}}, "instances": [)",
        frame_number(), name_of(current_room()), state.world, state.level, state.room_time,
        state.player_hp, state.runs, static_cast<int>(state.language), state.slow_cooldown,
        state.map_toggle, state.world_generated);
    // Empty for the first entry and ", " from then on, as `exchange` returns the old value; no
    // comma is left at the end.
    const char* separator = "";
    for (const instance& each : all<instance>())
        line += fmt::format(R"({}{{"kind": "{}", "x": {}, "y": {}, "angle": {}, "visible": {}}})",
                            std::exchange(separator, ", "), each.own_kind().name, each.x, each.y,
                            each.angle, each.visible);
    return line + "]}";
}

} // namespace vantle
