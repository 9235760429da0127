/*
 * Lays out the map of a world from a fixed table of plans, then watches over its growth and keeps
 * a few map figures up to date. Setting up turns the plan for the current world into quotas in the
 * shared game state and into walkers, arms and a hub cell placed on the map grid. The remaining
 * steps talk to each other through that state and the live map objects, not by direct calls.
 * Watching does nothing until a map marker exists, and laying out the map makes sure that there is
 * one.
 */
#include "world/world_setup.h"

#include "core/game_system.h"
#include "player/player.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"

#include <span>

namespace vantle {
namespace {

/// A walker or an arm of a new map, some places from the hub.
struct map_seed {
    // Offsets in grid places from the hub. Rows grow downward, so row -1 lies above it.
    int column = 0;
    int row = 0;
    side heading = side::right;
};

constexpr map_seed three_way_walkers[]{{1, 0, side::right}, {0, -1, side::up}, {-1, 0, side::left}};
constexpr map_seed two_way_walkers[]{{1, 0, side::right}, {-1, 0, side::left}};
constexpr map_seed tower_walkers[]{{0, -1, side::up},  {0, -2, side::up},  {0, -3, side::up},
                                   {0, 1, side::down}, {0, 2, side::down}, {0, 3, side::down}};

constexpr map_seed three_way_arms[]{{0, 0, side::up}, {0, 0, side::right}, {0, 0, side::left}};
constexpr map_seed outlying_arms[]{
    {-2, 0, side::up}, {-4, 0, side::right}, {2, 0, side::left}, {4, 0, side::down}};
constexpr map_seed tower_arms[]{{0, 0, side::up}, {0, 0, side::down}};

struct world_plan {
    int map_size = 0;
    int boss_rooms = 0;
    int upgrade_rooms = 0;
    int tails = 0;
    int first_run_level = 0; ///< 0 where the first run starts like any other.
    std::array<int, 3> minibosses{};
    std::span<const map_seed> walkers;
    std::span<const map_seed> arms;
    int corner_walkers = 0; ///< They start diagonally next to the hub and drift downward.
};

// Entry 0 belongs to world 1. Raising last_world without adding a row still compiles, but leaves a
// plan of zero quotas and no seeds.
constexpr std::array<world_plan, last_world> world_plans{{
    {16, 1, 1, 4, 0, {0, 2, 6}, three_way_walkers, three_way_arms, 0},
    {18, 1, 2, 5, 4, {11, 3, 8}, two_way_walkers, three_way_arms, 3},
    {22, 2, 2, 6, 4, {4, 5, 7}, three_way_walkers, outlying_arms, 2},
    {24, 2, 3, 7, 5, {9, 10, 1}, tower_walkers, tower_arms, 0},
}};

constexpr int room_lists_time = 15;
constexpr int emergency_period = 350;
/// Once the loading screen has shown for this long, frames no longer wait for the clock.
constexpr int patient_frames = 2 * normal_frame_rate;

bool in_mapped_hub() {
    return game().is_hub_room && game().world <= last_world;
}

// World 3 reads entry 2. The index is checked by at(), and set_up_world has already turned away
// worlds past the last one.
const world_plan& current_plan() {
    return world_plans.at(game().world - 1);
}

// World 1 has a puzzle room only once a later world has been reached. Worlds 2 and 3 get one, or
// two on a low roll.
int draw_puzzle_quota() {
    switch (game().world) {
    case 1: return game().max_world_reached > 1 ? 1 : 0;
    case 2: return random_int(1, 10) <= 2 ? 2 : 1;
    case 3: return random_int(1, 7) <= 2 ? 2 : 1;
    default: return 0;
    }
}

void set_quotas(const world_plan& plan) {
    auto& g = game();
    g.map_size = plan.map_size;
    g.max_boss_rooms = plan.boss_rooms;
    g.max_upgrade_rooms = plan.upgrade_rooms;
    g.max_puzzle_room = draw_puzzle_quota();
    g.tails_to_create = plan.tails;
    g.boss_room_created = g.upgrade_room_created = g.puzzle_room_created = 0;
    g.main_boss_rooms_created = g.tails_created = g.rooms_revealed = 0;
}

point place_of(int column, int row) {
    return map_centre + point{column, row} * map_spacing;
}

/// The order matters: cells that meet a window in the same frame are served oldest first.
void seed_map(const world_plan& plan) {
    auto& hub = create<map_cell>(map_centre);
    hub.room_ref = hub_room_of(game().world);
    game().hub_cell = hub;

    for (const auto& [column, row, heading] : plan.walkers)
        create<map_center>(place_of(column, row)).main_direction = heading;
    for (const auto& [column, row, heading] : plan.arms)
        create<cell_exit>(place_of(column, row)).pointing = heading;
    // Both coordinates come from -1 and 1, never 0, which keeps these walkers off the hub's row
    // and column. The draws are independent, so two walkers can share a corner.
    for (int n = 0; n < plan.corner_walkers; ++n) {
        const int column = pick({-1, 1});
        create<map_center>(place_of(column, pick({-1, 1}))).main_direction = side::down;
    }
}

void lay_out_map() {
    auto& g = game();
    g.normal_rooms.clear();
    room_list_create();
    g.puzzle_rooms_list = puzzle_rooms();
    // Room markers stay, and so do the last layout's arms: they go on shaping this one.
    destroy_all<map_center>();
    // The old cells and walkers must go before seed_map runs, or the new ones would be destroyed
    // with them.
    destroy_all<map_cell>();
    carry_arms_over();
    set_quotas(current_plan());
    seed_map(current_plan());

    // The marker of the last world serves for this one too.
    auto* carried = first<map_player>();
    auto& marker = carried ? *carried : create<map_player>(map_centre);
    marker.hero_cell = g.hub_cell;
}

void refill_special_room_lists() {
    game().boss_rooms_list = miniboss_rooms_of(game().world);
    game().upgrade_rooms_list = altar_rooms();
}

// Unlike the corner walkers, this one may draw 0 for both coordinates and start on the hub itself.
void send_emergency_walker() {
    debug_line("EMERGENCY LOOP");
    const int column = pick({-1, 1, 0});
    auto& walker = create<map_center>(place_of(column, pick({-1, 1, 0})));
    walker.main_direction = side::down;
    walker.is_emergency = true;
    walker.max_steps = 1;
}

} // namespace

// The rooms_created flag makes repeated calls harmless. On a first run, world 2 starts at level 4
// from its plan, while world 1 has 0 there and falls back to the highest world reached, at least
// 1.
void set_up_world() {
    auto& g = game();
    if (!in_mapped_hub() || g.rooms_created) return;
    const world_plan& plan = current_plan();
    g.bosses_defeated = g.miniboss_defeated_biome = 0;
    g.infinite_room = false;
    g.level = g.runs == 0 && plan.first_run_level > 0 ? plan.first_run_level
                                                      : std::max(g.max_world_reached, 1);
    g.boss_list.assign(plan.minibosses.begin(), plan.minibosses.end());
    g.loading_time = 0;
    lay_out_map();
    // This has to follow lay_out_map, which sets max_boss_rooms from the plan.
    g.bosses_to_defeat = g.max_boss_rooms;
    g.rooms_created = true;
}

void watch_generation() {
    auto& g = game();
    // Cleared ahead of the early return, so a restart request lasts one frame and can't linger
    // once the map is finished.
    g.restart_old_cells = false;
    if (!in_mapped_hub() || g.world_generated || !exists<map_player>()) return;

    if (++g.loading_time > patient_frames) hurry_frame();

    ++g.world_not_generated_time;
    g.restart_old_cells = g.world_not_generated_time % map_generation_state::restart_period == 0;
    // Only frames 350, 700 and so on get past this, and only when no walker is left. The equality
    // test below then sends a walker at one particular count, not at every later one.
    if (g.world_not_generated_time % emergency_period != 0 || exists<map_center>()) return;
    if (++g.map_loops == map_generation_state::emergency_loop) send_emergency_walker();
}

// The count is held as a double to avoid integer division: 3 revealed of 12 cells gives 0.25. An
// empty map gives 0.
void update_revealed_share() {
    const double cells = count<map_cell>();
    game().map_perc_revealed = cells > 0 ? game().rooms_revealed / cells : 0;
}

// Testing for exactly 10 idle frames starts the countdowns once per rest instead of restarting
// them on every frame that the hero stays still.
void hand_over_reveals() {
    constexpr int reveal_countdown = 5;
    const auto* hero = first<player>();
    if (!hero || hero->idle_time != 10) return;
    for (auto& cell : all<map_cell>()) {
        if (game().upgrade_room_reveal_all) cell.reveal_upgrade = reveal_countdown;
        if (game().boss_room_reveal_all) cell.reveal_boss = reveal_countdown;
    }
}

void fill_special_room_lists() {
    if (in_mapped_hub() && game().this_biome_time == room_lists_time) refill_special_room_lists();
}

} // namespace vantle
