/*
 * Finds the controller for `game()`; the other functions here do nothing or return empty values.
 */
#include "core/achievements.h"
#include "core/button_prompts.h"
#include "core/game.h"
#include "core/game_system.h"
#include "core/save.h"
#include "core/text.h"

namespace vantle {

game_system& game() {
    // Dereferenced without a test, so the controller must exist before the first call.
    return *first<game_system>();
}
void start_game() {}
void input_flags::get_input() {}
std::optional<double> pad_aim_direction() {
    return {};
}
void save() {}
void load() {}
void grant(achievement) {}

const button_prompts& joystick_icons() {
    static const button_prompts none{};
    return none;
}

const std::string& get_string(int) {
    // Static, so the reference stays valid after the call.
    static const std::string none;
    return none;
}
const std::string& get_string_coord(int row, int) {
    return get_string(row);
}

} // namespace vantle
