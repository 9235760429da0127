#include "bosses/boss_hook.h"

#include "bosses/big_boss.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_table.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/surface.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"

namespace vantle {
namespace {

constexpr int jump_cell = 20;
constexpr double touch_probe = 3;
constexpr double block_probe = 10;
constexpr double min_fly_distance = 60;

// Values of a candidate's `time`.
constexpr int big_jumps_rivalry = 10;
constexpr int retreat_rivalry = 35;
constexpr int choice_time = 76;

/// The hook lets go once the boss has rested longer than this.
constexpr int rest_on_hook = 15;
/// A boss that has rested longer than this no longer jumps to places behind it.
constexpr int settled_rest = 30;

bool teleports(const big_boss& owner) {
    return owner.traits->movement_type == boss_movement::teleport;
}

} // namespace

void lay_landing_candidates(big_boss& owner) {
    const int reach = owner.traits->max_hook_distance;
    for (int dx = -reach; dx < reach; dx += jump_cell) {
        for (int dy = -reach; dy < reach; dy += jump_cell) {
            auto& spot = create<boss_hook_next>(owner.position() + point{dx, dy}, owner.depth);
            spot.creator = owner;
            if (teleports(owner)) spot.sprite = spr_big_boss_teleport_point;
        }
    }
}

void boss_hook_next::on_create() {
    sprite = spr_boss_hook_next;
    visible = false;
    move_to({cell_centre(x), cell_centre(y)});
    dest = random_int(0, 10);
    time = random_int(0, 9);
    shift_along_walls();
}

bool boss_hook_next::block_toward(side toward, double reach) const {
    return overlapping<parent_solid>(offset_toward(toward, reach));
}

/// Half of those on an open stretch of wall move half a cell, so landings do not look gridded.
void boss_hook_next::shift_along_walls() {
    for (const side wall : {side::right, side::left, side::down, side::up}) {
        if (!block_toward(wall, touch_probe)) continue;
        const bool upright = step_x(wall) != 0;
        const side way = upright ? side::up : side::left;
        if (block_toward(way, block_probe) || block_toward(opposite(way), block_probe)) continue;
        (upright ? y : x) += pick({0, 0, -10, 10});
    }
}

void boss_hook_next::on_frame() {
    auto* owner = creator.get();
    if (!owner) return;
    ++time;
    if (!stays_eligible(*owner)) return destroy();

    distance_to_boss = distance_to(owner->position());
    if (const auto* hero = first<player>()) distance_to_player = distance_to(hero->position());
    if (!survives_thinning(*owner)) return destroy();
    if (owner->traits->movement_type != boss_movement::jump && distance_to_boss < min_fly_distance)
        return destroy();
    if (time == choice_time && !owner->hook_next) owner->hook_next = *this;
}

bool boss_hook_next::stays_eligible(const big_boss& owner) {
    if (is_out_of_bounds(owner) || is_taken(owner)) return false;

    // These two go by the last frame, so such a candidate has one frame to outdo its rivals.
    if (on_diagonal || (!owner.clings() && blocks_beside() > 0)) return false;
    on_diagonal = about_equal(std::abs(x - owner.x), std::abs(y - owner.y));
    for (const side each : all_sides) solid_at[each] = block_toward(each, block_probe);

    if (owner.clings() && blocks_beside() == 0) return false;
    if (faces_away_from(owner) || lines_up_with(owner)) return false;
    if (teleports(owner)) return blocks_beside() < 3;
    if (owner.idle_time > settled_rest && lies_behind(owner)) return false;
    return !on_line<parent_solid>(position(), owner.position());
}

bool boss_hook_next::is_out_of_bounds(const big_boss& owner) const {
    if (distance_to(owner.position()) > owner.traits->max_hook_distance) return true;
    if (teleports(owner)) return !in_range(x, 110, 370) || !in_range(y, 40, 260);
    return overlapping<solid>();
}

bool boss_hook_next::is_taken(const big_boss& owner) const {
    return (owner.clings() && overlapping<solid_edges>()) || overlapping<slow_collider>() ||
           overlapping<last_point_idle>();
}

int boss_hook_next::blocks_beside() const {
    return static_cast<int>(std::ranges::count(solid_at.values, true));
}

/// Its surface shows the boss its back.
bool boss_hook_next::faces_away_from(const big_boss& owner) const {
    if (on_wall() && on_floor_or_ceiling()) return false;
    return (solid_at[side::right] && x < owner.x) || (solid_at[side::left] && x > owner.x) ||
           (solid_at[side::up] && y > owner.y) || (solid_at[side::down] && y < owner.y);
}

/// No sliding along a surface, and no jump straight across to the opposite one.
bool boss_hook_next::lines_up_with(const big_boss& owner) const {
    const int dx = std::abs(rounded(x) - rounded(owner.x));
    const int dy = std::abs(rounded(y) - rounded(owner.y));
    return (on_wall() && (dx <= 13 || dy <= 5)) || (on_floor_or_ceiling() && (dy <= 13 || dx <= 5));
}

/// On the far side of the surface that the boss stands on.
bool boss_hook_next::lies_behind(const big_boss& owner) const {
    if (teleports(owner) || !owner.land_direction) return false;
    const side ground = *owner.land_direction;
    if ((x - owner.x) * step_x(ground) + (y - owner.y) * step_y(ground) > 0) return true;
    return step_x(ground) != 0 && solid_at[side::up] && y > owner.y;
}

bool boss_hook_next::survives_thinning(const big_boss& owner) {
    switch (owner.traits->behavior) {
    case boss_behavior::random: return dest >= 5 || count<boss_hook_next>() <= 3;
    case boss_behavior::big_jumps:
        // One behind the boss is about to go. If it ousted the rest first, a boss on a ledge would
        // be left without a place in every cycle.
        if (!lies_behind(owner)) outdo_rivals(big_jumps_rivalry, &boss_hook_next::distance_to_boss);
        break;
    case boss_behavior::retreat:
        outdo_rivals(retreat_rivalry, &boss_hook_next::distance_to_player);
        break;
    }
    return true;
}

void boss_hook_next::outdo_rivals(int at_time, double boss_hook_next::*measure) const {
    for (auto& rival : all<boss_hook_next>())
        if (rival.time == at_time && is_below(rival.*measure, this->*measure)) rival.destroy();
}

void boss_hook::on_create() {
    sprite = spr_boss_hook;
    visible = false;
}

void boss_hook::on_frame() {
    auto* owner = creator.get();
    if (!owner) return;
    const big_boss::on_its_feet footwork{*owner};
    if (!overlaps(*owner)) {
        teleport_time = 0;
        return;
    }
    if (owner->clings()) {
        owner->move_to(position());
        owner->moving = false;
    }
    if (teleports(*owner)) {
        owner->angle = angle;
        if (++teleport_time == 1) show_arrival(*this);
    }
    if (owner->idle_time > rest_on_hook) {
        destroy_all<boss_hook_next>();
        destroy();
    }
}

void last_point_idle::on_create() {
    sprite = spr_last_point_idle;
    visible = false;
    set_scale(2);
}

void last_point_idle::on_frame() {
    const auto* hero = first<player>();
    const auto* owner = first<big_boss>();
    if (!hero || !owner) return;
    if (hero->idle_time == 0) ++turns;
    if (turns > owner->max_turns() + 1) destroy();
}

} // namespace vantle
