/*
 * Prunes the lattice of landing spots laid round the hero and finds among the survivors the one to
 * jump to. A spot snaps to its cell and measures its neighbouring blocks on creation, then applies
 * tests by age, frame by frame: the curse early on, range and surface up to 59, line of sight up
 * to 89, and the play area for good. It stays hidden until its timer fires, and the lookups at the
 * end pass over hidden spots. Last-resort spots skip this per-frame pruning.
 */
#include "player/hook_next.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "world/exit_sides.h"

namespace vantle {
namespace {

constexpr int show_timer = 0;
constexpr double side_reach = 10;
constexpr double surface_reach = 17;
constexpr double min_range = 3;

// The ages at which the rules apply.
constexpr int measured_at = 3;
constexpr int same_angle_from = 11;
constexpr int surface_rules_until = 59;
constexpr int sight_rules_until = 89;

// The "max jump less" curse.
constexpr int curse_takes_at_most = 6;
constexpr int curse_leaves_at_least = 5;

bool in_play_area(point at) {
    return in_range(at.x, 80, 400) && in_range(at.y, 20, 260);
}

} // namespace

void hook_next::on_create() {
    sprite = mask = spr_hook_next_20x;
    visible = false;
    timer[show_timer] = 5;
    if (game().curse_max_jump_less) destroy_curse = random_int(0, 24);
    move_to({cell_centre(x), cell_centre(y)});
    // The sides are measured from the snapped position, and is_on_far_side below reads them, so
    // the order of these steps matters.
    measure_sides<parent_solid>(*this, side_reach);

    const auto* hero = first<player>();
    if (!hero) return;
    if (hero->on_door) depth = exists<enemy_parent>() ? -1905 : 7;
    if (is_on_far_side(*hero)) destroy();
}

void hook_next::on_timer(int /*number*/) {
    visible = true;
}

void hook_next::on_frame() {
    count_up(old, 1000);
    const auto* hero = first<player>();
    if (!hero) return;
    if (!last_resort && (falls_to_curse() || !survives(*hero))) {
        destroy();
        return;
    }

    y_sol_offset = hover_of_block_beside(*this, y_sol_offset);
    image = hero->image;
    colour_by_range(*hero);
    if (old <= surface_rules_until)
        if (const auto* foe = overlapping<enemy>()) depth = foe->depth - 1;
    if (timer[show_timer] == 2) face_surface();
    face_hero_in_corner(*hero);
}

/// The spots of one lattice take each of these steps together, in the order they were laid.
bool hook_next::falls_to_curse() const {
    auto& controller = game();
    if (!controller.curse_max_jump_less) return false;
    if (old == 3) controller.jump_spots_destroyed = 0;
    if (old == 5) controller.jumps_spots_all = count<hook_next>();
    if (old != 7 || destroy_curse <= 12 || !exists<enemy>()) return false;

    // With 20 spots counted the curse may take min(6, 15) = 6, with 9 it may take 4, and with 5 or
    // fewer none, since the quota is then 0 or below.
    const int quota =
        std::min(curse_takes_at_most, controller.jumps_spots_all - curse_leaves_at_least);
    if (controller.jump_spots_destroyed >= quota) return false;
    if (overlapping<exit_sides>() || overlapping<enemy>()) return false;
    ++controller.jump_spots_destroyed;
    return true;
}

bool hook_next::survives(const player& hero) {
    if (!in_play_area(position())) return false;
    // The last two spots are spared these tests, so that the hero keeps a way out.
    if (old <= sight_rules_until && count<hook_next>() > 2 &&
        (is_behind(hero) || is_out_of_sight(hero)))
        return false;
    if (old > surface_rules_until) return true;

    const double range = distance_to(hero.position());
    if (range > hero.max_hook_distance || range <= min_range) return false;
    measure_sides<parent_solid>(*this, side_reach);
    if (old >= same_angle_from && angle == hero.angle) return false;
    // The differences are fixed once, at age 3, and is_on_unfit_surface first runs at age 4. Run
    // earlier, it would read their initial zeros as a spot in line with the hero and could drop
    // it.
    if (old == measured_at) {
        x_difference = std::abs(hero.x - x);
        y_difference = std::abs(hero.y - y);
    }
    return old <= measured_at || !is_on_unfit_surface(hero);
}

void hook_next::colour_by_range(const player& hero) {
    sprite = spr_hook_next_20x;
    if (old > surface_rules_until) return;
    // The later test wins: 30 beyond the base with a jump_range of 20 and a combo_jump_distance of
    // 25 passes both and ends orange.
    const double beyond_base = distance_to(hero.position()) - hero.start_hook_distance;
    if (beyond_base > game().jump_range) sprite = spr_hook_next_20x_yellow;
    if (beyond_base > game().combo_jump_distance) sprite = spr_hook_next_20x_orange;
}

void hook_next::face_surface() {
    // There is no early exit, so where several sides touch a block the last one in clinging_order
    // sets the angle.
    for (const side way : clinging_order)
        if (overlapping<parent_solid>(offset_toward(way, surface_reach)))
            angle = surface_angle(way);
}

/// A corner in line with the hero is landed on by the surface that faces the hero.
void hook_next::face_hero_in_corner(const player& hero) {
    if (!by_wall() || !by_floor_or_ceiling()) return;
    if (about_equal(y, hero.y)) angle = right_solid ? right_wall_angle : left_wall_angle;
    if (about_equal(x, hero.x)) angle = up_solid ? ceiling_angle : floor_angle;
}

void hook_next::on_draw() {
    // The offset moves the picture alone; range and sight still go by y.
    draw_sprite(sprite, image, {x, y + y_sol_offset}, {.angle = angle});
}

void lay_last_resort_spots(const player& hero) {
    std::vector<point> in_sight;
    for (int y = cell_size / 2; y < room_height; y += cell_size) {
        for (int x = cell_size / 2; x < room_width; x += cell_size) {
            const point cell{x, y};
            const auto has_block = [cell](side way) {
                return at_point<solid>(cell + offset_toward(way, cell_size));
            };
            if (in_play_area(cell) && distance(cell, hero.position()) > cell_size &&
                std::ranges::any_of(clinging_order, has_block) &&
                !on_line<parent_solid>(cell, hero.position()))
                in_sight.push_back(cell);
        }
    }
    const auto gap = [&hero](point cell) { return distance(cell, hero.position()); };
    // Nearest first matters for the fallback: with a range of 95, no spots and cells at 120 and
    // 140, the one at 120 is laid because nothing exists yet, and the one at 140 is refused while
    // that spot stands.
    std::ranges::stable_sort(in_sight, {}, gap);
    for (const point cell : in_sight)
        if (gap(cell) <= hero.max_hook_distance || !exists<hook_next>())
            create<hook_next>(cell, hero.depth).last_resort = true;
}

hook_next* nearest_landing_spot(point to) {
    hook_next* best = nullptr;
    for (auto& spot : all<hook_next>())
        if (spot.visible &&
            (!best || distance(spot.position(), to) < distance(best->position(), to)))
            best = &spot;
    return best;
}

// Returns the first visible spot that the shifted thing touches, which need not be the nearest, or
// null.
hook_next* landing_spot_under(const instance& thing, point offset) {
    for (auto& spot : all<hook_next>())
        if (spot.visible && thing.overlaps(spot, offset)) return &spot;
    return nullptr;
}

} // namespace vantle
