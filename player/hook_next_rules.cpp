#include "player/hook_next.h"

#include "core/game_system.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// How far off a row or a column a spot may be and still count as in line with the hero.
constexpr double in_line = 5;

} // namespace

/// Beyond the surface that the hero clings to, or round a block that the jump would have to turn.
bool hook_next::is_behind(const player& hero) const {
    if (!hero.land_direction) return false;
    const side surface = *hero.land_direction;
    if (is_above((x - hero.x) * step_x(surface) + (y - hero.y) * step_y(surface), 0)) return true;

    if (surface == side::left || surface == side::right)
        return (up_solid && y > hero.y) || (down_solid && y < hero.y);
    return (left_solid && x > hero.x) || (right_solid && x < hero.x);
}

/// The line is drawn to a new point of the hero's body every frame, so over a second and a half
/// the spots that only a grazing jump would reach are weeded out too.
bool hook_next::is_out_of_sight(const player& hero) const {
    const point jitter{random_int(-sight_jitter, sight_jitter),
                       random_int(-sight_jitter, sight_jitter)};
    return on_line<parent_solid>(position(), hero.position() + jitter) != nullptr;
}

/// On a face of its block that looks away from the hero.
bool hook_next::is_on_far_side(const player& hero) const {
    if (!by_floor_or_ceiling()) return (right_solid && x < hero.x) || (left_solid && x > hero.x);
    if (!by_wall()) return (up_solid && y > hero.y) || (down_solid && y < hero.y);
    return false;
}

bool hook_next::is_on_unfit_surface(const player& hero) const {
    return !by_any_block() || shares_surface(hero) || lies_along_surface(hero) ||
           is_on_far_side(hero) || (!game().side_jump && needs_side_jump(hero));
}

bool hook_next::shares_surface(const player& hero) const {
    if (!by_wall()) return (down_solid && hero.down_solid) || (up_solid && hero.up_solid);
    if (!by_floor_or_ceiling())
        return (left_solid && hero.left_solid) || (right_solid && hero.right_solid);
    return false;
}

/// The jump would run along the spot's surface instead of meeting it.
bool hook_next::lies_along_surface(const player& hero) const {
    const bool hero_on_wall = hero.by_wall() && is_wall_angle(hero.angle);
    const bool hero_level = hero.by_floor_or_ceiling() && is_level_angle(hero.angle);
    if (hero_on_wall && by_floor_or_ceiling() && is_level_angle(angle) && y_difference == 0)
        return true;
    if (hero_level && by_wall() && is_wall_angle(angle) && x_difference == 0) return true;

    const bool opposite_walls =
        (right_solid && hero.left_solid) || (left_solid && hero.right_solid);
    const bool opposite_levels = (up_solid && hero.down_solid) || (down_solid && hero.up_solid);
    return (opposite_walls && std::abs(x - hero.x) <= in_line) ||
           (opposite_levels && std::abs(y - hero.y) <= in_line);
}

/// The jump would run along the hero's own surface, which takes the side-jump upgrade.
bool hook_next::needs_side_jump(const player& hero) const {
    const bool same_column = rounded(x) == rounded(hero.x);
    const int rows_apart = std::abs(rounded(y) - rounded(hero.y));

    if (hero.by_floor_or_ceiling()) {
        if (left_solid && rows_apart <= in_line) return true;
        if (is_level_angle(hero.angle)) {
            if (by_wall() && is_wall_angle(angle) && same_column) return true;
            if (right_solid && angle == right_wall_angle && rows_apart <= in_line) return true;
        }
    }
    if (!hero.by_wall() || !is_wall_angle(hero.angle)) return false;
    if (!by_floor_or_ceiling() || !is_level_angle(angle)) return false;
    return same_column || rows_apart == 0 || (hero.angle == right_wall_angle && rows_apart < 14);
}

} // namespace vantle
