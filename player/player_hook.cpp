#include "player/player_hook.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/death.h"
#include "player/hook_next.h"
#include "player/knife.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/turns.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

constexpr int pulse_frames = 15;
constexpr int landing_image = 9;
constexpr double probe = 5;
constexpr double block_nudge = 10;

void advance_shot_counters() {
    // Enemies that act on every second landing only get their first step doubled.
    const bool catching_up = two_moves_rule();
    for (auto& foe : all<enemy>())
        if (!foe.slow) foe.shoot_turn += catching_up && foe.shoot_turn <= 0 ? 2 : 1;
}

} // namespace

void player_hook::on_create() {
    sprite = spr_mous_virtxy;
    mask = spr_land_colider_10x;
    alpha = 0.3;
    depth = -14999;
    if (const auto* cursor = first<mouse>()) {
        angle = cursor->angle;
        if (const auto* spot = landing_spot_under(*cursor)) aimed_angle = spot->angle;
    }
    // The hero raises its rest count to 0 on most contact frames and this takes it back. Anything
    // that ran between the two would see a dozen turn ends in one landing.
    if (const auto* hero = first<player>()) run_right_after(*hero);
}

void player_hook::on_destroy() {
    if (game().room_time > 120) game().player_jumped = true;
    if (auto* hero = first<player>()) hero->idle_time = 0;
}

void player_hook::on_frame() {
    // A hero that dies on the way, or is drawn into a portal, never lands: its mark goes with it.
    visible = exists<player>() && !exists<player_dead>();
    if (const auto* spot = landing_spot_under(*this))
        angle = spot->angle;
    else if (aimed_angle)
        // Spots weed themselves out every frame, so the one aimed at may have gone in the very
        // frame of the jump. The cursor takes a spot's angle only after it has stood on it for a
        // frame, so its own angle may still be that of the spot it came from; a hero landed with
        // it on a moving platform would be left behind in mid-air.
        angle = *aimed_angle;
    aimed_angle.reset();
    destroy_all<hook_next>();
    if (auto* hero = overlapping<player>()) hold(*hero);
    // In the last two frames a moving platform is under way, and would shove the hero off itself.
    if (player_col >= pulse_frames) return;
    keep_off_corners();
    keep_off_blocks();
}

void player_hook::hold(player& hero) {
    hero.angle = angle;
    hero.image = landing_image;
    ++player_col;

    if (!overlapping<enemy>())
        for (auto& foe : all<enemy>()) foe.take_damage = 0;
    if (player_col == 2) shake_screen();
    if (!overlapping<knife>()) ++run;
    if (run == 1 && hero.is_turn == 1) advance_shot_counters();
    if (hero.timer[turn_pulse] == timer_idle) hero.timer[turn_pulse] = pulse_frames;

    if (player_col > pulse_frames)
        destroy();
    else
        hero.idle_time = -1;
}

void player_hook::keep_off_corners() {
    const point along_surface = is_wall_angle(angle) ? point{0, probe} : point{probe, 0};
    if (overlapping<solid_edges>(-along_surface)) move_by(along_surface);
    if (overlapping<solid_edges>(along_surface)) move_by(-along_surface);
}

void player_hook::keep_off_blocks() {
    for (const side way : clinging_order)
        if (overlapping<parent_solid>(offset_toward(way, probe)))
            move_by(offset_toward(way, -block_nudge));

    const side outward = x < room_width / 2.0 ? side::left : side::right;
    if (overlapping<parent_solid>(offset_toward(outward, 1)))
        move_by(offset_toward(outward, -block_nudge));
}

} // namespace vantle
