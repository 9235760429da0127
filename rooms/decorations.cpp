/*
 * Grows small decorations on block surfaces and stirs them when the hero lands nearby. An
 * asset_spawner tests its cell on four frames running, then creates a mid_assets, hands it the
 * surface's angle and goes. From then on a reaction timer drives the decoration, and the world
 * picks the motion: a hop, a wiggle or a spin. The candles and windows at the end stand apart from
 * this.
 */
#include "rooms/decorations.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/effects.h"
#include "player/player.h"
#include "rooms/move_and_collide.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"

namespace vantle {
namespace {

constexpr int orchard = 1;
constexpr int crypt = 2;
constexpr int orrery = 3;
constexpr int keep = 4;

constexpr std::array art_by_world{spr_mid_assets_1, spr_mid_assets_1_a2, spr_mid_assets_a3,
                                  spr_mid_assets_4};

constexpr int growing_frame = 4;
constexpr int decoration_depth = 154;
constexpr int reaction_frames = 5;
constexpr double wiggle_reach = 50;

constexpr int candle_depth = 302;
constexpr int candle_wary_frames = 300;

bool decorations_hop() {
    return game().world == orchard || game().world == keep;
}

template <class Block>
bool block_toward(const instance& from, side toward, double pixels) {
    return from.overlapping<Block>(point{step_x(toward), step_y(toward)} * pixels) != nullptr;
}

bool squeezed(const instance& cell, side one_way) {
    return block_toward<solid>(cell, one_way, 1) && block_toward<solid>(cell, opposite(one_way), 1);
}

} // namespace

void mid_asset_blocker::on_create() {
    sprite = spr_mid_asset_blocker;
    visible = false;
    image_speed = 0;
    image = random_int(0, 33);
    xscale = pick({-1, 1});
    yscale = pick({-1, 1});
}

void asset_spawner::on_create() {
    sprite = spr_asset_spawner;
    visible = false;
    move_to({rounded(x / 10) * 10, rounded(y / 10) * 10});
}

void asset_spawner::on_frame() {
    ++time;
    // Tested again on each frame, so a block or corner marker that turns up in the meantime still
    // rules the cell out.
    if (!suits_a_decoration()) {
        destroy();
    } else if (time == growing_frame) {
        auto& decoration = create<mid_assets>(position());
        decoration.angle = decoration.fixed_image_angle = surface_angle();
        destroy();
    }
}

bool asset_spawner::suits_a_decoration() const {
    if (squeezed(*this, side::up) || squeezed(*this, side::left)) return false;
    // The blocker is required here, whatever its name suggests.
    if (overlapping<solid_edges>() || !overlapping<mid_asset_blocker>()) return false;

    bool has_surface = false;
    for (const side toward : all_sides) {
        // Only the crypt's clutter also sticks to walls and ceilings.
        const bool allowed = toward == side::down || game().world == crypt;
        if (!allowed && block_toward<parent_solid>(*this, toward, 5)) return false;
        has_surface |= block_toward<parent_solid>(*this, toward, 10);
    }
    return has_surface;
}

double asset_spawner::surface_angle() const {
    constexpr std::pair<side, double> by_preference[] = {
        {side::up, 180}, {side::down, 0}, {side::right, 90}, {side::left, 270}};
    // The first match wins, so a cell that touches both a ceiling and a wall hangs from the
    // ceiling at 180.
    for (const auto& [toward, surface] : by_preference)
        if (block_toward<parent_solid>(*this, toward, 15)) return surface;
    return 0;
}

void mid_assets::on_create() {
    if (in_range(game().world, orchard, keep)) sprite = art_by_world[game().world - 1];
    if (decorations_hop()) x += random_int(-3, 3);
    // The place picks the image: 100 and 110 give 210 / 7 = 30.
    image = static_cast<int>((x + y) / 7);
    image_speed = 0;
    depth = decoration_depth;
}

void mid_assets::on_frame() {
    ++time;
    // Must come before the motions, which read the timer. At 0 it counts as neither resting nor
    // reacting, so a new landing has no effect until it reads -1.
    if (at_rest() && overlapping<stomp_area>()) timer[reaction_timer] = reaction_frames;
    if (decorations_hop()) hop();
    if (game().world == crypt) wiggle();
    if (game().world == orrery) spin();
}

/// The nearer the hero lands, the higher the hop.
void mid_assets::hop() {
    const auto* hero = first<player>();
    // Negative is up: 3 pixels away gives -2 + 1 = -1, and 9 pixels away gives 1.
    if (hero && timer[reaction_timer] == reaction_frames)
        vsp = -2 + std::trunc(distance_to(*hero) / 3);
    // Outside a reaction this keeps pressing the decoration down, and move_and_collide sets vsp
    // back to 0 on the floor, so the fall does not build up.
    vsp += reacting() ? -0.8 : 3.6;
    move_and_collide(*this, hsp, vsp);
}

void mid_assets::wiggle() {
    // One inside the stomp area already got its 5 frames in on_frame and is no longer at rest, so
    // this reaches only those around it.
    if (at_rest() && distance_to_nearest<stomp_area>(*this) < wiggle_reach)
        timer[reaction_timer] = random_int(5, 9);
    if (time == 2) settle_into_surface();
    if (!reacting()) {
        ease(angle, fixed_image_angle, 0.1);
        return;
    }
    angle += random_real(-8, 8);
    const auto* hero = first<player>();
    const double gap = hero ? distance_to(hero->position()) : 0;
    // The check avoids dividing by 0 when there is no hero or no gap. Beyond 8 pixels the push is
    // 0; at 3 it is 2 degrees.
    if (is_above(gap, 0)) angle += std::trunc(8 / gap);
}

/// Sinks a little way into the surface that the decoration's angle points at, and slides a little
/// across it. One already set wiggling off a right angle stays where it grew.
void mid_assets::settle_into_surface() {
    struct sink {
        int angle;
        point into;
        point across;
    };
    constexpr sink by_angle[] = {
        {0, {0, 6}, {1, 0}}, {90, {6, 0}, {0, 1}}, {180, {0, -6}, {1, 0}}, {270, {-6, 0}, {0, 1}}};
    for (const sink& each : by_angle)
        if (rounded(angle) == each.angle) move_by(each.into + each.across * random_int(-6, 6));
}

void mid_assets::spin() {
    if (reacting()) {
        angle += random_real(-12, 12);
        ease(xscale, 0.5, 0.1);
        ease(yscale, 0.5, 0.1);
    } else {
        ease(angle, fixed_image_angle, 0.1);
        ease(xscale, 1, 0.1);
        ease(yscale, 1, 0.2);
    }
    if (time == 5) scatter();
}

/// Breaks up the rows without chance, so that a room looks the same at every visit. Each nudge may
/// carry the trinket into another cell, and the next rule sees that.
void mid_assets::scatter() {
    struct rule {
        int column_parity;
        int row_parity;
        double push;
    };
    const auto parity = [](double at) { return static_cast<int>(at / cell_size) % 2; };
    // With cells of 20 pixels, x 100 and y 40 lie in column 5 and row 2, so the last rule adds 100
    // / 40 * 2 = 5.
    for (const rule each : {rule{0, 0, 2}, {1, 1, -2}, {0, 1, -2}, {1, 0, 2}})
        if (parity(x) == each.column_parity && parity(y) == each.row_parity) x += x / y * each.push;
    for (const int row_parity : {0, 1})
        if (parity(y) == row_parity) y += y / x * 8;
}

void vela::on_create() {
    sprite = game().world == crypt ? pick({spr_velas1, spr_velas2}) : spr_vela;
    depth = candle_depth;
    xscale = pick({-1, 1});
    image = random_int(0, 9);
}

void vela::on_frame() {
    // Markers may appear after the candle, since a block makes them some frames into its life, so
    // the test goes on for 300 frames.
    if (time >= candle_wary_frames) return;
    ++time;
    if (overlapping<solid_edges>()) destroy();
}

void glass::on_create() {
    sprite = spr_glass;
    image_speed = 0;
}

void glass::on_frame() {
    if (const auto* hero = first<player>()) image = hero->x > x ? 1 : 0;
}

} // namespace vantle
