/*
 * Moves walkers along the surface they cling to and decides how they approach the hero.
 * stick_to_surface picks the surface, take_walker_turn sets hsp and vsp to suit it, and
 * move_and_collide_enemy applies them and zeroes a speed that meets an obstacle. A step is stored
 * in one frame and used in the next, so whatever must halt a walker has to clear both speeds.
 */
#include "assets.h"
#include "enemies/enemy.h"
#include "enemies/surfaces.h"
#include "player/knife.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"

namespace vantle {
namespace {

constexpr double walk_speed = 2;
constexpr int crawl_frames = 12;
/// This near the hero a walker holds its ground.
constexpr double keep_off_distance = 60;
constexpr double notice_radius = 180;

bool is_standing_phase(int phase) {
    return phase == 1 || phase == 3 || phase == 5 || phase == 6;
}

} // namespace

void enemy::stick_to_surface() {
    if (!walks()) return;
    // If no probe meets a block, the previous surface and angle stay.
    for (const double footing : walker_surfaces) {
        if (!overlapping<parent_solid>(-away_from_surface(footing, surface_probe))) continue;
        start_grav = footing;
        c_image_angle = footing;
        xscale = 1;
    }
    angle = c_image_angle;
}

void enemy::choose_walker_mask(const player& hero) {
    if (!walks()) return;
    const bool upright = walk_timer < 2 || enemy_type == enemy_kind::sniper;
    mask = hero.idle_time > 0 && upright ? spr_enemy_2 : spr_enemy;
}

void enemy::move_and_collide_enemy() {
    move_along_axis({1, 0}, hsp);
    move_along_axis({0, 1}, vsp);
}

void enemy::move_along_axis(point axis, double& step) {
    if (step == 0) return;
    const auto blocked = [this](point offset) {
        return overlapping<parent_solid>(offset) || overlapping<solid_edges>(offset) ||
               overlapping<enemy>(offset);
    };
    // The full step is tried first; if it is blocked, single pixels close the gap. With a step of
    // 2 and one free pixel the walker moves 1, and `step` becomes 0, which clears the caller's
    // speed.
    if (!blocked(axis * step)) {
        move_by(axis * step);
        return;
    }
    const point pixel_step = axis * sign(step);
    for (int moved = 0; moved < std::abs(step) && !blocked(pixel_step); ++moved)
        move_by(pixel_step);
    step = 0;
}

/// Decides the step that the next frame takes.
void enemy::take_walker_turn(const player& hero) {
    // One that fires in mid-crawl must stop too, or it would slide on while time stands still.
    if (slow || dying() || my_bullet) hsp = vsp = 0;
    if (!about_equal(yscale, 1) || dying() || !awake() || my_bullet) return;

    if (!slow) plan_crawl(hero);
    // Comes after plan_crawl so that it overrides the step just chosen, though walk_timer has
    // already counted that step.
    if (is_standing_phase(alert_time)) hsp = vsp = 0;

    const bool hero_just_landed = hero.turn == 1;
    if (hero_just_landed && seeing_player && meets_circle(hero, position(), notice_radius)) {
        ++alert_time;
        alert = true;
    }
}

void enemy::plan_crawl(const player& hero) {
    if (walk_timer >= crawl_frames || distance_to_player <= keep_off_distance ||
        overlapping<knife_predict>()) {
        hsp = vsp = 0;
        return;
    }
    if (!start_grav) return;

    const bool level = is_level_angle(*start_grav);
    // On a floor, hero.x 200 against x 120 gives a gap of 80, so hsp becomes 2; on a wall the same
    // sum on y sets vsp.
    const double gap = level ? hero.x - x : hero.y - y;
    const point ahead = (level ? point{1, 0} : point{0, 1}) * sign(gap);
    // With no new step the old one stands, so a walker swings about the hero's line.
    if (std::abs(gap) <= 2 || overlapping<solid_edges>(ahead * 5) || overlaps(hero, ahead * 10))
        return;
    ++walk_timer;
    (level ? hsp : vsp) = sign(gap) * walk_speed;
}

} // namespace vantle
