/*
 * Draws a standing stone that shifts with the block under it and makes at most one offer.
 */
#include "upgrades/monolith_upg.h"

#include "assets.h"
#include "core/game_system.h"
#include "rooms/solid.h"
#include "upgrades/upgrade_get.h"

namespace vantle {
namespace {

constexpr int offer_frame = 140;
constexpr double stone_depth = 51;

} // namespace

void monolith_upg::on_create() {
    sprite = spr_monolith_upg;
}

void monolith_upg::on_frame() {
    depth = stone_depth;
    ++time;
    if (const auto* footing = overlapping<solid>({0, 5})) y_sol_offset = footing->y_sol_offset;
    // The equality gives the test a single frame, with no second try; a stone with lvl 1 needs
    // max_world_reached to be at least 2.
    if (time == offer_frame && lvl < game().max_world_reached) make_offer(position(), offer_depth);
}

void monolith_upg::on_draw() {
    draw_sprite(sprite, image, {x, y + y_sol_offset}, style());
}

} // namespace vantle
