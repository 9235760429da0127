/*
 * Runs the arrival portal by one clock: it grows for 60 frames, then shrinks until it is small
 * enough to burst and go. In the castle a dark disc shrinks with it.
 */
#include "world/world_enter.h"

#include "assets.h"
#include "player/effects.h"
#include "world/bat_transition.h"
#include "world/portal_particles.h"

namespace vantle {
namespace {

constexpr int open_frames = 60;
constexpr double shut_scale = 0.09;
constexpr colour curtain_colour = rgb(36, 34, 52);
constexpr double curtain_unit = 7;

} // namespace

void world_enter::on_create() {
    sprite = spr_world_enter;
    angle = 45;
    depth = -9999;
    // Has to start above `shut_scale`, or the portal could burst before it had opened.
    set_scale(0.15);
    create<spin_enter>(position(), depth - 1);
}

void world_enter::on_frame() {
    if (exists<bat_transition>()) return;
    ++time;
    if (radius > 0) radius -= 1.3;
    // The disc loses 1.3 a frame from 80, so after 61 frames it is down to 1 or less and the
    // portal drops back to its usual depth.
    depth = radius > 1 && current_room() == room_HUB_HUB ? -14999 : 155;
    if (time % 3 == 0)
        create<w_enter_part>(position() + point{random_int(-4, 4), random_int(-4, 4)}, depth - 1);
    set_scale(eased(xscale, time <= open_frames ? 1 : 0, 0.1));

    if (!audio_was_played && xscale <= 0.9 && !is_playing(snd_portal_out)) {
        audio_was_played = true;
        play_sound(snd_portal_out);
        create<sword_caught>(position(), -999).set_scale(1.5);
    }
    if (xscale > shut_scale) return;
    burst_portal(x, y, 45);
    destroy();
}

void world_enter::on_draw() {
    if (current_room() == room_HUB_HUB && radius > 0)
        fill_circle(position(), curtain_unit * radius, curtain_colour, 1);
    draw_self();
}

} // namespace vantle
