/*
 * Plays out the end of a run with two objects that meet on screen. The body is struck, grows and
 * then drifts to the portal, where it shrinks; the portal opens while the death particles exist,
 * closes once they are gone, and then changes the room.
 */
#include "player/death.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/hit_effects.h"
#include "player/effects.h"
#include "player/particles.h"

namespace vantle {
namespace {

constexpr int front_depth = -14999;

void return_to_castle() {
    auto& controller = game();
    controller.player_hp = controller.player_max_hp;
    controller.world = 0;
    go_to_room(room_HUB_HUB);
}

} // namespace

void player_dead::on_create() {
    auto& controller = game();
    sprite = spr_player_dead;
    set_scale(0);
    controller.this_run_time = 0;
    controller.tutorial_played = true;
    ++controller.runs;
    stop_all_sounds();
}

void player_dead::on_frame() {
    set_frame_rate(normal_frame_rate);
    if (++time == 2) strike();
    if (time < 59) {
        ease(xscale, 1, 0.06);
        ease(yscale, 1, 0.2);
    }
    if (time > 60) drift_into_portal();
}

void player_dead::strike() const {
    const double first_cut = create<hit_effect>(position(), front_depth).angle;
    // A second cut at a right angle to the first makes a cross.
    create<hit_effect>(position(), front_depth).angle = first_cut + 90;
    play_sound(snd_death_ambience);
}

void player_dead::drift_into_portal() {
    const auto* portal = first<death_portal>();
    if (!portal) return;
    ease_to(portal->position(), 0.1);
    if (overlaps(*portal)) ++shrink_time;
    // Counts frames of overlap in total, so leaving the portal for a moment does not start the
    // count again.
    if (shrink_time > 110) {
        ease(xscale, 0, 0.04);
        ease(yscale, 0, 0.06);
    }
}

void death_portal::on_create() {
    sprite = spr_death_portal;
    angle = 45;
    set_scale(0);
}

void death_portal::on_frame() {
    ++time;
    const bool waiting = exists<player_dead_particles>();
    if (time > 20 && waiting) set_scale(eased(xscale, 1.3, 0.1));
    if (time > 60 && !waiting) set_scale(eased(xscale, 0, 0.1));
    if (time > 160 && xscale <= 0.1) flash_shut();
    // The scale is also 0 before the portal opens, so the time check keeps it from sending the
    // player away at the start.
    if (time > 60 && about_equal(xscale, 0)) return_to_castle();
}

void death_portal::flash_shut() {
    // The flag limits the flash to one; a sound still playing puts it off to a later frame.
    if (effect_created || is_playing(snd_portal_out)) return;
    play_sound(snd_portal_out);
    create<sword_caught>(position(), front_depth);
    effect_created = true;
}

} // namespace vantle
