/*
 * Places the two marks for the final dialogue 30 pixels from (240, 130) on opposite sides. Each
 * takes its direction from the last exit once, when made, and on_frame then holds it there. With
 * no last exit the direction is zero and the mark stays where it was made.
 */
#include "screens/speakers.h"

#include "core/game_system.h"

namespace vantle {
namespace {

point heading_of_last_exit() {
    const auto exit = game().last_exit_pos;
    return exit ? point{step_x(*exit), step_y(*exit)} : point{};
}

} // namespace

void speaker_anchor::on_frame() {
    if (toward != point{}) move_to(point{240, 130} + toward * 30);
}

void player_speaker_render::on_create() {
    toward = heading_of_last_exit();
}

void speaker_render::on_create() {
    toward = -heading_of_last_exit();
}

} // namespace vantle
