/*
 * Shows the logo: it starts at one of four places around the screen, waits, eases to its resting
 * place and then opens the title room.
 */
#include "screens/logo.h"

#include "assets.h"
#include "screens/layout.h"

#include <array>

namespace vantle {
namespace {

constexpr int waiting_frames = 90;
constexpr int shown_frames = 340;
constexpr point resting_place{240, 115};
constexpr std::array<point, 4> hiding_places{{{-250, 135}, {240, 420}, {650, 135}, {240, -170}}};

} // namespace

void logo::on_create() {
    sprite = spr_logo;
    depth = interface_depth;
    stop_all_sounds();
    move_to(pick(hiding_places));
}

void logo::on_frame() {
    ++time;
    // The sound plays on frame 90 alone and the move starts one frame later; the title follows at
    // frame 341.
    if (time == waiting_frames) play_sound(snd_logo);
    if (time > waiting_frames) ease_to(resting_place, 0.1);
    if (time > shown_frames) go_to_room(room_title);
}

} // namespace vantle
