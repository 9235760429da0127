#include "world/map_shapers.h"

#include "core/game_system.h"
#include "world/map_cell.h"
#include "world/map_grid.h"

#include <array>

namespace vantle {
namespace {

constexpr int first_step_wait = 65;
/// No walker strays farther than this from the marker, on either axis.
constexpr double walker_bound = 70;
/// By world: a walker makes `map_size` divided by this many cells.
constexpr std::array<int, last_world> walker_share{5, 7, 7, 6};

/// How far an arm reaches from its root at scale 1: to the next place of the lattice.
constexpr double arm_length = map_spacing;

} // namespace

void map_center::on_create() {
    visible = false;
    dir = pick(all_sides);
    timer[step_timer] = first_step_wait;
    max_steps = game().map_size / walker_share.at(game().world - 1);
    if (!cell_at(position())) create<map_cell>(position());
}

void map_center::on_frame() {
    if (const map_cell* cell = is_emergency ? cell_at(position()) : nullptr;
        cell && cell->is_special()) {
        // Sits out the next emergency, so that the restarts get their chance.
        game().map_loops = map_generation_state::emergency_loop;
        destroy();
        return;
    }
    if (steps >= max_steps) {
        // The very next frame then sends the old cells through their windows again.
        if (is_emergency)
            game().world_not_generated_time = map_generation_state::restart_period - 1;
        destroy();
    } else if (timer[step_timer] == timer_idle) {
        if (!is_emergency) choose_direction();
        timer[step_timer] = 1;
    }
}

void map_center::choose_direction() {
    const side ahead = main_direction;
    dir = step_x(ahead) != 0 ? pick({ahead, ahead, side::down, side::up})
                             : pick({ahead, ahead, side::left, side::right});
}

void map_center::on_frame_end() {
    if (timer[step_timer] != 0) return;
    const point out = position() - map_centre;
    if (out.x * step_x(dir) + out.y * step_y(dir) < walker_bound)
        move_by(map_step(dir));
    else
        steps = max_steps;

    if (cell_at(position())) return;
    ++steps;
    create<map_cell>(position()).made_by_step = true;
}

void cell_exit::on_create() {
    visible = false;
    persistent = true;
}

void cell_exit::on_frame() {
    const auto& g = game();
    if (g.world_generated && !g.is_hub_room && g.this_biome_time > lifetime) destroy();
}

void carry_arms_over() {
    // A world left within its first minute or so keeps its arms, and a hub left again and again
    // would pile them up until a layout had more places than rooms, or never finished.
    for (auto& arm : all<cell_exit>()) {
        if (arm.carried) arm.destroy();
        arm.carried = true;
    }
}

bool cell_exit::covers_place(point place) const {
    const point root = creator ? creator->start : start;
    const point tip = root + point{step_x(pointing), step_y(pointing)} * (arm_length * xscale);
    return distance(rect{root, tip}, rect{place, place}) == 0;
}

void room_marker::on_create() {
    visible = false;
    persistent = true;
}

bool under_arm(point place) {
    for (const auto& arm : all<cell_exit>())
        if (arm.covers_place(place)) return true;
    return false;
}

bool on_room_marker(point place) {
    for (const auto& marker : all<room_marker>())
        if (marker.start == place) return true;
    return false;
}

} // namespace vantle
