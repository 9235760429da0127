/*
 * Turns the world and level into a flat list of enemies to spawn. `fill_enemy_budget` empties the
 * seed, picks the world's entry in `budgets`, and lets `add_exploders` and `add_regulars` append
 * through `add`; `max_enemies` is then the length of the list. Outside a world the list stays
 * empty and the maximum is 0. World and level are read from the controller, so both must be
 * settled before the call.
 */
#include "core/enemy_budget.h"

#include "core/game_system.h"
#include "core/save.h"
#include "enemies/enemy_kind.h"

#include <array>

namespace vantle {
namespace {

using enum enemy_kind;

constexpr int top_level = 10;
// The widest world has eight kinds. Narrower ones leave their last columns zero, and `add` with a
// count of 0 appends nothing.
constexpr int most_kinds = 8;

/// How many of each of a world's kinds a room holds.
using budget_row = std::array<int, most_kinds>;

// Column n of a `levels` row is the count for `kinds[n]`, so a kind added or moved needs the same
// change in all ten rows. World 1 at level 6 reads 2, 2, 3, 1: two `normal`, two `small_fly`,
// three `fly` and one `normal_shotgun`, eight in all.
struct world_budget {
    int bosses_to_defeat;
    enemy_kind second_loop_exploder;
    std::array<enemy_kind, most_kinds> kinds;
    std::array<budget_row, top_level> levels;
};

// clang-format off
constexpr std::array<world_budget, last_world> budgets{{
    {1, fly_explode,
      {normal, small_fly, fly, normal_shotgun},
     {{{2,     1,         0,   0},
       {3,     1,         0,   0},
       {2,     2,         1,   0},
       {2,     2,         2,   0},
       {2,     3,         2,   0},
       {2,     2,         3,   1},
       {2,     3,         4,   1},
       {2,     3,         3,   1},
       {3,     2,         2,   2},
       {3,     1,         3,   2}}}},
    {1, fly_explode_laser,
      {normal, small_fly, fly, normal_shotgun, fly_shotgun, three_in_one, fly_explode},
     {{{1,     2,         1,   0,              0,           1,            0},
       {2,     2,         1,   0,              0,           0,            0},
       {2,     1,         0,   0,              1,           0,            0},
       {3,     0,         1,   1,              1,           0,            0},
       {2,     0,         1,   2,              2,           0,            0},
       {1,     0,         1,   2,              3,           0,            0},
       {0,     0,         0,   2,              2,           0,            0},
       {1,     0,         0,   3,              2,           0,            1},
       {0,     0,         0,   1,              3,           0,            2},
       {2,     0,         0,   0,              2,           0,            2}}}},
    {2, fly_explode_rebound,
      {normal, small_fly, sniper, sniper_line, fly_explode},
     {{{0,     2,         2,      0,           0},
       {0,     2,         3,      0,           0},
       {1,     2,         1,      0,           0},
       {0,     2,         2,      1,           0},
       {1,     2,         2,      1,           0},
       {1,     2,         1,      2,           1},
       {2,     0,         1,      1,           1},
       {2,     0,         1,      2,           1},
       {2,     0,         1,      1,           3},
       {0,     0,         3,      3,           2}}}},
    {2, fly_explode_ghost,
      {normal, normal_shotgun, small_fly, fly, two_hp, shielder, summoner, fly_explode},
     {{{2,     1,              0,         0,   1,      0,        0,        0},
       {2,     0,              0,         2,   1,      0,        0,        0},
       {0,     0,              0,         2,   3,      0,        0,        0},
       {2,     1,              0,         0,   0,      0,        1,        1},
       {1,     1,              2,         0,   0,      0,        1,        0},
       {2,     3,              1,         0,   0,      1,        0,        0},
       {2,     0,              0,         1,   0,      2,        1,        0},
       {1,     1,              0,         1,   1,      2,        1,        0},
       {0,     2,              0,         0,   1,      2,        2,        0},
       {1,     1,              0,         0,   2,      2,        1,        0}}}},
}};
// clang-format on

/// World 2 has two budgets for level 7; `rand_spawn` picks one until the game is closed.
constexpr budget_row other_world_2_level_7{2, 0, 0, 1, 3, 0, 0};

void add(enemy_kind kind, int how_many) {
    auto& seed = game().enemies_spawn_seed;
    seed.insert(seed.end(), how_many, kind);
}

/// After the first ending every world gains its own exploding kind.
void add_exploders(const world_budget& budget) {
    const int level = game().level;
    // Levels 1 and 2 give none or one, 3 to 5 give one, and 6 upward give two.
    add(budget.second_loop_exploder, level <= 2 ? random_int(0, 1) : level <= 5 ? 1 : 2);
}

void add_regulars(const world_budget& budget) {
    const auto& g = game();
    // The other row uses the same columns: two `normal`, one `normal_shotgun` and three
    // `fly_shotgun` in place of two `normal_shotgun` and two `fly_shotgun`.
    const bool other_row = g.world == 2 && g.level == 7 && g.rand_spawn;
    const budget_row& row = other_row ? other_world_2_level_7 : budget.levels[g.level - 1];
    for (int column = 0; column < most_kinds; ++column) {
        const enemy_kind kind = budget.kinds[column];
        // Newcomers are spared shotguns until they have seen the second world.
        if (kind == normal_shotgun && g.world == 1 && g.max_world_reached <= 1) continue;
        add(kind, row[column]);
    }
}

void record_furthest_world() {
    auto& g = game();
    // The record moves one world at a time: entering world 3 with 2 on record stores 3, while a
    // revisit or a jump ahead changes nothing and skips the save.
    if (g.max_world_reached != g.world - 1) return;
    g.max_world_reached = g.world;
    save();
}

} // namespace

void fill_enemy_budget() {
    auto& g = game();
    g.enemies_spawn_seed.clear();
    if (g.in_a_world()) {
        const world_budget& budget = budgets[g.world - 1];
        g.bosses_to_defeat = budget.bosses_to_defeat;
        // Rows are found by `level - 1`, so a level outside 1 to 10 would read past the table.
        // Such a level gets no enemies, though the boss count and the record are still handled.
        if (g.level >= 1 && g.level <= top_level) {
            if (g.bad_ending) add_exploders(budget);
            add_regulars(budget);
        }
        record_furthest_world();
    }
    // Taken last, since skipped shotguns and added exploders make the total differ from the row's
    // sum.
    g.max_enemies = static_cast<int>(g.enemies_spawn_seed.size());
}

} // namespace vantle
