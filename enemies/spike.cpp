/*
 * Settles a spike onto a nearby block, then raises it by turns once the hero has stood on it and
 * left. `pushed` is never reset here, so `turn` counts on with each later pulse while the hero is
 * elsewhere.
 */
#include "enemies/spike.h"

#include "assets.h"
#include "enemies/enemy.h"
#include "enemies/surfaces.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"
#include "world/exit_sides.h"

namespace vantle {
namespace {

/// Doors and corner markers take about this long to find their places.
constexpr int settling_frames = 110;
constexpr int sunk_image = 0;
constexpr int raised_image = 1;

} // namespace

void spike::on_create() {
    sprite = spr_spike;
    depth = 5;
    time = random_int(0, 15);
}

void spike::on_frame() {
    if (++time < settling_frames)
        settle();
    else
        mask = sprite_id::none;

    const auto* hero = first<player>();
    if (!hero) return;
    const bool under_hero = overlaps(*hero);
    if (under_hero && hero->idle_time > 5) pushed = true;
    if (pushed && !under_hero && hero->timer[turn_pulse] == 1) ++turn;
    // The image stays raised after `turn` passes 2, since only the next line lowers it.
    if (turn == 2) image = raised_image;
    if (!exists<enemy>()) image = sunk_image;
}

void spike::settle() {
    mask = spr_spike_collider;
    // The last match wins, so in a corner a wall beats the floor, unlike for a walker.
    for (const double footing : {floor_angle, ceiling_angle, right_wall_angle, left_wall_angle})
        if (overlapping<parent_solid>(-away_from_surface(footing, 10))) angle = footing;
    if (distance_to_nearest<exit_sides>(*this) < 25 || overlapping<solid_edges>()) destroy();
}

} // namespace vantle
