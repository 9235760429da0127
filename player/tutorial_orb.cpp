/*
 * Runs a chain of targets in which each orb creates its successor as it is destroyed, and the last
 * one opens the exit. While an orb stands, on_frame draws a shared trail point towards it and
 * shatters it when a sword or a hero holding one touches it. Progress is made in on_destroy alone,
 * so an orb removed for whatever reason moves the chain on, unless its number was changed first.
 */
#include "player/tutorial_orb.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/hit_effects.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "screens/screenshake.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

/// Where the orb that follows each one appears. The last two can be reached only by a throw.
constexpr std::array<point, 5> next_place{{{90, 110}, {240, 80}, {350, 180}, {432, 38}, {50, 60}}};
constexpr int last_jump_orb = 3;
constexpr int last_orb = 5;
/// An orb outside the chain: nothing follows it.
constexpr int stray_orb = 9;
constexpr point portal_place{250, 150};

} // namespace

void tutorial_orb::on_create() {
    sprite = spr_tutorial_orb;
    visible = false;
}

void tutorial_orb::on_room_start() {
    visible = true;
    if (game().runs == 0) return;
    // Must be set before destroy, or on_destroy would create the next orb.
    tut_id = stray_orb;
    destroy();
}

void tutorial_orb::on_destroy() {
    auto& controller = game();
    if (tut_id == last_jump_orb) controller.throw_enabled = true;
    // The bound also keeps the index inside the five places. Orb 3, for example, enables throwing
    // and is followed by orb 4 at 432, 38.
    if (tut_id < last_orb) create<tutorial_orb>(next_place[tut_id], depth).tut_id = tut_id + 1;
    if (controller.runs == 0) create<tutorial_orb_destroy>(position(), depth + 1);
    if (tut_id == last_orb) {
        if (!exists<world_exit>()) create<world_exit>(portal_place);
        controller.on_tutorial = false;
    }
}

void tutorial_orb::on_frame() {
    // For a player who has been through it, the chain runs off by itself and opens the portal.
    if (game().runs > 0 || game().tutorial_played) {
        destroy();
        return;
    }
    const auto* hero = overlapping<player>();
    const bool slashed = hero && hero->knifes > 0;
    draw_trail_nearer();
    // The sword is tested first because that call also turns it into a pickup, which must happen
    // even if the hero touches the orb in the same frame.
    if (stop_sword() || slashed) shatter();
}

void tutorial_orb::draw_trail_nearer() {
    auto& controller = game();
    // The first orb takes the trail point at once. Later ones pull it by 7% of the gap a frame:
    // from x 90 to 240, the first step is 10.5.
    const double fraction = tut_id == 0 ? 1 : 0.07;
    ease(controller.x_tut_draw, x, fraction);
    ease(controller.y_tut_draw, y, fraction);
    if (tut_id == 0) return;

    // An exact comparison with rounded values, so an orb must stand on whole coordinates to
    // appear.
    visible = rounded(controller.x_tut_draw) == x && rounded(controller.y_tut_draw) == y;
    moving = visible ? 0 : moving + 1;
    if (moving > 0 && moving % 3 == 0)
        create<tutorial_orb_drag>({controller.x_tut_draw, controller.y_tut_draw}, depth);
}

bool tutorial_orb::stop_sword() const {
    const auto* sword = overlapping<knife>();
    if (!sword) return false;
    create<knife_get>(sword->position(), sword->depth).turns_to_fly = 3;
    destroy_all<knife>();
    return true;
}

void tutorial_orb::shatter() {
    const auto* hero = first<player>();
    hit_stop();
    play_sound(snd_hit);
    create<hit_effect>(position(), (hero ? hero->depth : depth) - 1);
    shake_screen(60);
    destroy();
}

void tutorial_orb_drag::on_create() {
    sprite = spr_tutorial_orb_drag;
}

void tutorial_orb_drag::on_frame() {
    // From full opacity, twelve steps leave 0.04 and the thirteenth ends it.
    alpha -= 0.08;
    if (at_most(alpha, 0)) destroy();
}

void tutorial_orb_destroy::on_create() {
    sprite = spr_tutorial_orb_destroy;
}

} // namespace vantle
