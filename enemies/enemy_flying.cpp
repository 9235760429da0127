#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/fly_away.h"
#include "player/knife.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// A flyer looks for no new path this near the hero or its target.
constexpr double minimum_distance = 60;
constexpr double speed_easing = 0.1;
/// Flyers hold still until the room is this many frames old.
constexpr int room_grace = 120;

constexpr int flee_points_per_frame = 18;
constexpr int flee_range = 90;

constexpr int grid_columns = 48;
constexpr int grid_rows = 32;
constexpr double grid_cell = 10;

path_grid obstacles_for(const enemy& flyer) {
    path_grid grid{grid_columns, grid_rows, grid_cell};
    // Enemies that touch it are left out, so that it can get away from them.
    for (const auto& other : all<enemy>())
        if (flyer.distance_to(other) > 0.5) grid.block(other.box());
    for (const auto& sword : all<knife>()) grid.block(sword.box());
    for (const auto& block : all<parent_solid>()) grid.block(block.box());
    return grid;
}

} // namespace

/// An even phase is a flight and an odd one a rest. A landing starts the flight, and the end of
/// its timer ends it.
void enemy::take_flyer_turn(player& hero) {
    if (dying() || !awake()) return;
    if (!traits().flees) target = hero;
    alert = true;
    if (hero.turn == 1) ++alert_time;

    // A phase that has just run past the cycle is neither, until the next frame wraps it.
    const bool in_cycle = alert_time < phase_count;
    const bool odd = alert_time % 2 == 1;
    if (in_cycle && !odd) {
        if (traits().flees) lay_flee_points();
        if (timer[phase_timer] == timer_idle) timer[phase_timer] = flight_frames;
    }
    if ((in_cycle && odd) || timer[phase_timer] == timer_idle || slow) end_flight();
    steer();
}

void enemy::lay_flee_points() {
    for (int laid = 0; laid < flee_points_per_frame; ++laid)
        create<fly_away>(position() + random_offset(flee_range)).creator = this;
}

void enemy::remove_flee_points() {
    if (!traits().flees) return;
    for (auto& spot : all<fly_away>())
        if (spot.creator.get() == this) spot.destroy();
}

void enemy::end_flight() {
    remove_flee_points();
    mask = spr_enemy_fly_col;
    path_speed = 0;
    path.stop();
}

/// Whenever this starts no new path, the last one runs on at its own speed.
void enemy::steer() {
    const bool held = game().room_time <= room_grace || slow;
    if (!held && (rounded(timer[phase_timer]) <= 0 || overlapping<knife_predict>())) {
        path_speed = 0;
    } else if (held || distance_to_player <= minimum_distance) {
        ease(path_speed, 0, speed_easing);
    } else if (shoot_turn < ready_turn) {
        ease(path_speed, traits().fly_speed, speed_easing);
        path_finding();
    }
}

void enemy::path_finding() {
    if (!target || distance_to(target->position()) <= minimum_distance) return;
    if (const auto way = obstacles_for(*this).find_path(position(), target->position()))
        path.start(smoothed(*way), position(), path_speed);
}

} // namespace vantle
