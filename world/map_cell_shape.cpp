// What keeps a map near its size and gives the missing special rooms new chances.

#include "core/game_system.h"
#include "world/map_cell.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"

#include <algorithm>

namespace vantle {
namespace {

// The hub's clock loops between these two while the map is unfinished.
constexpr int quota_check = 210;
constexpr int quota_rewind = 110;

// Moments on a cell's own clock.
constexpr int emergency_pruning = 135;
constexpr int tail_growth = 230;
constexpr int old_age = 350;
constexpr int size_pruning = 380;
constexpr int corner_pruning = 450;
constexpr int dead_end_pruning = 499;
constexpr int dead_end_restart = 501;
constexpr int count_period = 30;

/// The eight cells round the marker are nearer than this, so no door ever leads to a pruned room.
constexpr double pruning_distance = 10;
constexpr double corner_pruning_distance = 20;

bool stands_alone(const map_cell& cell) {
    return std::ranges::none_of(all_sides, [&](side toward) { return cell.neighbour(toward); });
}

/// With the marker off on the big map, nothing would shield the rooms round the player.
bool marker_is_home() {
    const auto* marker = first<map_player>();
    return marker && marker->is_home();
}

} // namespace

void map_cell::restart_when_stalled() {
    if (game().restart_old_cells && life_time > old_age) life_time = random_int(50, 99);
}

void map_cell::check_quotas() {
    auto& g = game();
    if (g.room_time != quota_check) return;
    if (g.boss_room_created >= g.max_boss_rooms && g.upgrade_room_created >= g.max_upgrade_rooms &&
        (g.main_boss_rooms_created >= 1 || exits > 2))
        return;
    if (g.tails_created > 1) --g.tails_created;
    g.room_time = quota_rewind;
    g.map_loops = map_generation_state::emergency_loop - 1;
    debug_line("MUNDO IMCOMPLETO CELL");
}

void map_cell::prune() {
    const bool lone = life_time >= dead_end_restart && exits == 0 && stands_alone(*this);
    if (lone || (is_surplus() && marker_is_home() && !is_only_way_through(*this))) {
        if (counted_as_revealed) --game().rooms_revealed;
        // A map takes as long as it needs, and a long search that threw its rooms away with its
        // cells would empty the pool and leave new cells without one.
        if (room_type == room_kind::normal && room_ref && !is_hub_layout(*room_ref))
            game().normal_rooms.push_back(*room_ref);
        destroy();
    } else if (life_time == dead_end_restart && !is_special() && exits == 1 && !under_arm(start)) {
        life_time = random_int(90, 160);
    }
}

bool map_cell::is_surplus() const {
    if (is_special()) return false;
    const auto& g = game();
    if (life_time == dead_end_pruning)
        return g.is_hub_room && map_size_real > g.map_size && exits <= 1 &&
               distance_to_marker() > pruning_distance;
    if (!is_corner) return false;

    const int stagger =
        delete_cell + static_cast<int>(start.x / 50) + static_cast<int>(start.y / 50);
    if (life_time == size_pruning + stagger)
        return g.is_hub_room && g.this_biome_time < 2000 && map_size_real > g.map_size + 1 &&
               exits <= 2 && distance_to_marker() > pruning_distance && !under_arm(start);
    if (g.world_generated) return false;

    // Corners are marked later than this, so it only meets cells that have been restarted.
    if (life_time == emergency_pruning)
        return made_by_step && count<map_cell>() > g.map_size + 3 && exits <= 2 &&
               !under_arm(start) && !on_room_marker(start);
    return life_time == corner_pruning && distance_to_marker() > corner_pruning_distance &&
           !under_arm(start) && !on_room_marker(start);
}

/// A tail is a new dead end that points away from the hub and is born just before its windows.
void map_cell::grow_tails() {
    if (life_time % count_period == 0) map_size_real = count<map_cell>();
    auto& g = game();
    if (life_time != tail_growth || exits != 2 || g.world_generated ||
        map_size_real >= g.map_size + 3 || g.tails_created >= g.tails_to_create ||
        on_room_marker(start))
        return;

    const point out = start - map_centre;
    for (const side toward : {side::right, side::left, side::up, side::down}) {
        if (out.x * step_x(toward) + out.y * step_y(toward) <= 0 || neighbour(toward)) continue;
        auto& tail = create<map_cell>(start + map_step(toward));
        tail.room_ref = draw_room(g.normal_rooms);
        tail.life_time = random_int(90, 120);
        tail.visible = true;
        ++g.tails_created;
    }
}

} // namespace vantle
