/*
 * Spawners lie on a lattice and thin themselves out frame by frame until the survivors come due.
 * The lay functions create them through one shared loop, on_create gives each a random start, and
 * on_frame runs the tests that destroy a spawner and then, at its moment, calls spawn. Enemies are
 * counted afresh at each spawn, so spawners that come due early use up the room left for later
 * ones.
 */
#include "enemies/enemy_spawner.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/spawn_effects.h"
#include "player/player.h"
#include "rooms/random_blocks.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"
#include "world/combat_trigger.h"
#include "world/map_player.h"

namespace vantle {
namespace {

// Compared with `time`, which starts at a random 0 to 30, so a spawner comes due 10 to 40 frames
// after it is laid.
constexpr int spawn_moment = 40;
/// A room older than this has had its budget; what comes later is a reinforcement.
constexpr int opening_frames = 300;
constexpr double hero_clearance = 45;
constexpr double last_moment_clearance = 25;

enemy_kind plain_kind() {
    return pick({enemy_kind::normal, enemy_kind::fly});
}

// A true result destroys the spawner instead of delaying it, so a lattice laid too early in a boss
// room is lost, not postponed.
bool room_forbids_spawning() {
    const auto& run = game();
    return run.is_hub_room || run.is_upgrade_room || current_room_resolved() ||
           (current_room() == room_boss_a1 && run.room_time < 100) ||
           (exists<boss_object>() && run.room_time < 400);
}

// An empty result means there is no boss, while a cap of 0 still means there is one and lets
// nothing spawn.
std::optional<int> minion_cap() {
    if (const auto* miniboss = first<boss_object>()) return miniboss->enemies_to_spawn;
    if (const auto* world_boss = first<big_boss>()) return world_boss->enemies_to_spawn;
    return std::nullopt;
}

void spawn_from_budget(point at) {
    create<enemy>(at);
    if (game().world < 4) create<enemy_not_spawn>(at);
}

/// The extra effect never starts, so the cell glints for over a second before anything shows.
void spawn_announced(point at, std::optional<enemy_kind> forced) {
    create<enemy_spawn_eff>(at);
    create<enemy>(at).enemy_type = forced;
}

template <class Prepare>
void lay_rows(int top, int bottom, Prepare prepare) {
    constexpr int step = static_cast<int>(cell_size);
    for (int column = 110; column <= 390; column += step)
        for (int row = top; row <= bottom; row += step)
            prepare(create<enemy_spawner>({column, row}));
}

} // namespace

void enemy_spawner::on_create() {
    sprite = spr_enemy_spawner;
    visible = false;
    time = random_int(0, 30);
    timer[budget_timer] = random_int(10, 35);
    // With 3 enemies present this is 4: the first spawner due makes the fourth, and the others
    // then find 4 < 4 false.
    max_enemies_cr = count<enemy>() + 1;
    if (game().room_time > 180) forced_type = plain_kind();
}

void enemy_spawner::on_frame_begin() {
    if (overlapping<solid_edges>()) destroy();
}

void enemy_spawner::on_frame() {
    ++time;
    // Destroying does not leave the function, so the steps below still run in this frame. The age
    // test catches spawners whose moment passed while there was no hero.
    if (room_forbids_spawning() || !has_footing() || is_crowded() || is_over_budget() ||
        time > spawn_moment)
        destroy();

    const auto* hero = first<player>();
    if (!hero) return;
    const double gap = distance_to(*hero);
    if (gap < hero_clearance) destroy();
    // One that is culled in the very frame of its moment still gets it.
    if (time == spawn_moment && gap > last_moment_clearance) {
        spawn();
        destroy();
    }
}

/// The cell is free and touches a block, and no block that it touches is shorter than a tile.
bool enemy_spawner::has_footing() const {
    if (overlapping<parent_solid>() || overlapping<random_colider>()) return false;
    bool touches = false;
    for (const point toward : {point{0, 1}, point{0, -1}, point{1, 0}, point{-1, 0}}) {
        // Looks one pixel away. A block above or below is judged by its width and one at the side
        // by its height, so a floor with xscale 0.5 rejects the cell even if a full wall touches
        // it too.
        const auto* block = overlapping<parent_solid>(toward);
        if (!block) continue;
        if (is_below(toward.x == 0 ? block->xscale : block->yscale, 1)) return false;
        touches = true;
    }
    return touches;
}

bool enemy_spawner::is_crowded() const {
    return (game().room_time < 500 && overlapping<enemy_not_spawn>()) ||
           distance_to_nearest<enemy>(*this) < 2;
}

/// Each spawner asks once, at a random frame, so the lattice thins out evenly to the budget.
bool enemy_spawner::is_over_budget() const {
    const int budget =
        exists<combat_trigger>() ? game().max_combat_room_enemies : game().max_enemies;
    return timer[budget_timer] == 2 && count<enemy_spawner>() > budget;
}

void enemy_spawner::spawn() const {
    const auto& run = game();
    const int enemies = count<enemy>();
    // The order of these cases matters: a boss's cap outranks the combat trigger, which outranks
    // the opening budget.
    if (const auto cap = minion_cap()) {
        if (enemies < *cap) create<enemy>(position()).enemy_type = forced_type;
    } else if (exists<combat_trigger>()) {
        if (enemies < run.max_combat_room_enemies) spawn_announced(position(), forced_type);
    } else if (run.room_time < opening_frames) {
        if (enemies < run.max_enemies) spawn_from_budget(position());
    } else if (enemies < max_enemies_cr) {
        spawn_announced(position(), plain_kind());
    }
}

void lay_spawner_lattice() {
    lay_rows(10, 250, [](enemy_spawner&) {});
}

void lay_spawner_lattice(const std::function<std::optional<enemy_kind>()>& pick_kind) {
    lay_rows(10, 250, [&](enemy_spawner& spawner) { spawner.forced_type = pick_kind(); });
}

void lay_combat_lattice() {
    lay_rows(50, 210, [](enemy_spawner& spawner) { spawner.forced_type = plain_kind(); });
}

} // namespace vantle
