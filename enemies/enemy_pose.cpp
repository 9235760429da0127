/*
 * Sets how an enemy is posed: its smoothed position, recoil, breathing, facing, head, depth and
 * the point offered to the aim assist. fire starts the recoil by setting shake_time, which
 * shake_after_shot runs down. place_head copies the body's position and angle as they stand, so it
 * shows only the movement and turning done before it. offer_aim_point chooses the offset and then
 * has judge_aim_point test it.
 */
#include "bosses/boss_object.h"
#include "enemies/enemy.h"
#include "enemies/penguin_head.h"
#include "enemies/surfaces.h"
#include "player/player.h"
#include "player/player_shoot_point.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr int breath_time = 80;
constexpr double breath_squash = 0.85;

constexpr double resting_depth = 50;
constexpr double warning_depth = -4999;

} // namespace

void enemy::smooth_position() {
    const double rate = flies() ? 0.12 : 0.17;
    ease(x_lerp, x, rate);
    ease(y_lerp, y, rate);
}

point enemy::recoil() const {
    if (flies()) return random_offset(1);
    // A walker slides along its surface, never into it or off it.
    const int slide = pick({-2, 0, 2});
    return is_level_angle(angle) ? point{slide, 0} : point{0, slide};
}

void enemy::shake_after_shot() {
    // Cleared first, so that the body is back in place once shake_time has run out.
    shake = {};
    if (shake_time == 0 || traits().explodes) return;
    --shake_time;
    shake = recoil();
}

/// An exploder swells sideways, then upward, as if about to burst.
void enemy::breathe() {
    if (life_time == 120) {
        // A random start within the first half keeps exploders of the same age from breathing in
        // step.
        anim_time = random_int(0, 39);
        angle = pick({45, 90, 0, 180});
    }
    if (slow) return;
    if (++anim_time > breath_time) anim_time = 0;
    // The sides differ by 0.15, which takes about 15 steps of the 40 or so in each half; the body
    // then holds its shape until the other half begins.
    if (anim_time < breath_time / 2) {
        if (is_below(xscale, 1)) xscale += 0.011;
        if (is_above(yscale, breath_squash)) yscale -= 0.01;
    } else {
        if (is_above(xscale, breath_squash)) xscale -= 0.01;
        if (is_below(yscale, 1)) yscale += 0.01;
    }
}

void enemy::grow_head() {
    head = create<penguin_head>(position(), depth - 1);
    head->creator = this;
}

void enemy::place_head(const player& hero) {
    if (!head) return;
    head->sprite = traits().head_sprite;
    head->depth = depth - 1;
    head->move_to(drawn_position());
    // Away from a surface the head stays on the body's own position and keeps its last flip.
    if (!is_surface_angle(c_image_angle)) return;

    head->move_by(away_from_surface(c_image_angle, traits().head_offset));
    if (slow) return;
    // Aiming backward would leave it upside down.
    const bool backward = side_along_surface(c_image_angle, hero.position() - position()) < 0;
    head->yscale = head->target_yscale = backward ? -1 : 1;
}

void enemy::settle_depth() {
    // From frame 50 on, this leaves the depth alone.
    if (life_time >= 50) return;
    if (const auto* miniboss = first<boss_object>())
        depth = miniboss->depth - 1;
    else if (enemy_type == enemy_kind::small_fly && ready_flick > 0)
        depth = warning_depth;
    else
        depth = resting_depth;
}

void enemy::face_as_walker(const player& hero) {
    if (life_time <= 90 || life_time % 3 != 0 || slow || is_dead_time >= 2 || hero.idle_time >= 60)
        return;
    for (const double footing : walker_surfaces) {
        const int facing = side_along_surface(footing, hero.position() - position());
        // Shifting the body toward each surface in turn finds the one it stands on. A facing of 0
        // is skipped, since it would flatten the sprite to nothing.
        if (facing != 0 && overlapping<parent_solid>(-away_from_surface(footing, surface_probe)))
            xscale = facing;
    }
}

void enemy::face_as_flyer(player& hero) {
    const kind_traits& row = traits();
    const int facing = x < hero.x ? 1 : -1;
    // These two keep watching the hero even while frozen.
    const bool always_mirrors =
        enemy_type == enemy_kind::small_fly || (enemy_type == enemy_kind::sniper_line && !dying());
    if (always_mirrors || (row.mirrors_to_hero && !slow)) xscale = facing;
    if (row.rolls_to_hero) {
        if (!slow) yscale = facing;
        if (head) head->yscale = std::abs(rounded(head->yscale)) == 1 ? facing : -1;
    }
    if (row.turns_to_hero && !slow && !dying() && !my_bullet) turn_body_toward(hero);
    count_down(fly_facing_time);
}

/// Once it has lost sight of the hero it goes on facing the points around him for a while.
void enemy::turn_body_toward(player& hero) {
    const bool watching = seeing_player && fly_facing_time == 0;
    if (!watching) fly_facing_time = 60;
    // With no point to look at, the body keeps its last angle.
    if (const auto* seen = sight_target(hero, position(), watching))
        c_image_angle = direction_to(*seen);
}

/// Early in each rest the point wanders over the body, so that the aim assist can find a part of
/// it that no block hides.
void enemy::offer_aim_point(const player& hero) {
    // A new offset is drawn in each call from frame 6 to 34 of the rest. Outside that span the
    // last one stays, until the hero moves and the point returns to the centre.
    if (hero.idle_time < 2) {
        xx = yy = 0;
    } else if (in_range(hero.idle_time, 6, 34)) {
        const point offset =
            walks() ? away_from_surface(angle, random_int(5, 15)) : random_offset(3) * 2;
        xx = offset.x;
        yy = offset.y;
    }
    judge_aim_point(hero);
}

} // namespace vantle
