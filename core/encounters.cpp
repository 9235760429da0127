/*
 * Paces the fighting through counters in the controller: the size of combat rooms, the difficulty
 * level, and the refills of combat and infinite rooms. `roll_difficulty_when_due` takes the
 * frame's `live_enemies` count, which `refill_infinite_room` relies on, so it must be called
 * first.
 */
#include "core/encounters.h"

#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "player/player.h"
#include "world/combat_trigger.h"
#include "world/prize.h"

#include <algorithm>

namespace vantle {
namespace {

struct combat_room_size {
    int fewest;
    int most;
    int at_once;
};

constexpr combat_room_size combat_room_sizes[last_world] = {
    {9, 12, 5}, {12, 15, 6}, {14, 17, 7}, {17, 17, 7}};

constexpr int miniboss_check_period = 30;
constexpr int difficulty_roll_frame = 120;
constexpr int highest_level = 9;
constexpr int combat_wave_rest = 25;

constexpr int infinite_room_crowd = 3;
constexpr int infinite_room_delay = 4;

void raise_level() {
    auto& g = game();
    // With no world reached the cap is 5, with one it is 7, and with two or more it is 9.
    const int max_level = std::min(5 + 2 * g.max_world_reached, highest_level);
    if (g.level < max_level) ++g.level;
}

/// Half of all rolls raise the level; the other half count toward a forced rise.
void roll_difficulty() {
    auto& g = game();
    if (one_in(2)) return raise_level();
    const int misses_to_force = g.world < last_world ? 3 : 1;
    // Before the last world, two misses from zero only count; the third raises the level and
    // clears the count.
    if (++g.force_dif_increase != misses_to_force) return;
    g.force_dif_increase = 0;
    raise_level();
}

} // namespace

void size_combat_room() {
    auto& g = game();
    if (!exists<combat_trigger>() || !g.in_a_world()) return;
    // Worlds count from 1 and rows from 0, so the `in_a_world` test must come first.
    const combat_room_size& size = combat_room_sizes[g.world - 1];
    g.combat_enemies_to_create = random_int(size.fewest, size.most);
    g.max_combat_room_enemies = size.at_once;
}

void watch_for_miniboss() {
    auto& g = game();
    if (g.room_time % miniboss_check_period == 0 && exists<boss_object>())
        g.is_miniboss_room = true;
}

void watch_for_puzzle() {
    game().is_puzzle_room = exists<prize>() || exists<combat_trigger>();
}

void roll_difficulty_when_due() {
    auto& g = game();
    g.live_enemies = count<enemy>();
    // Despite its name the counter rises while enemies are present; the equality rolls once as it
    // reaches 120.
    if (g.live_enemies > 0 && ++g.time_without_enemies == difficulty_roll_frame) roll_difficulty();
}

void send_combat_wave() {
    const auto* hero = first<player>();
    const auto* trigger = first<combat_trigger>();
    if (!hero || !trigger || !trigger->wave_started()) return;
    if (hero->idle_time == combat_wave_rest && game().combat_enemies_to_create > 0)
        lay_combat_lattice();
}

void refill_infinite_room() {
    auto& g = game();
    if (!g.infinite_room) return;
    g.infinite_room_time = g.live_enemies < infinite_room_crowd ? g.infinite_room_time + 1 : 0;
    // The count runs on past 4, so a second lattice waits until the crowd has been back to 3.
    if (g.infinite_room_time != infinite_room_delay) return;
    ++g.infinite_room_level;
    lay_spawner_lattice();
}

} // namespace vantle
