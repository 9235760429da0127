#include "tools/playtest/worlds.h"

#include "assets.h"
#include "core/game_system.h"
#include "tools/playtest/staging.h"
#include "world/bat_transition.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/map_shapers.h"
#include "world/room_pools.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

namespace vantle {
namespace {

constexpr double longest_loading_seconds = 4;
constexpr int frames_to_give_up = 30'000;
/// Long enough for every clock to run out, or round again, so that every pruning has had its turn.
constexpr int frames_to_settle = 700;
/// About the least that a quick player needs to win a world: its first rooms, a miniboss and the
/// boss. The bot's quickest world takes nearly four minutes. What a world leaves behind for the
/// next one depends on it: its arms go once it has lasted about a minute.
constexpr int frames_to_win_a_world = 70 * normal_frame_rate;
/// The earliest a player who leaves the hub at once can die outside it, and the latest at which the
/// world's arms still stand.
constexpr int earliest_death = 1000;
constexpr int arms_last = cell_exit::lifetime;
/// Long enough to read the castle's offers and walk to its portal, too short for the arms to go.
constexpr int frames_in_castle = 20 * normal_frame_rate;

struct world_figures {
    std::vector<int> frames;
    std::vector<int> cells;
    int puzzle_rooms = 0;
    int puzzle_quota = 0;
    double longest_loading = 0;
    int faults = 0;
};

/// A player who dies before winning: where, how long into that world, and how many runs in a row.
struct early_death {
    int world = 1;
    int at = earliest_death;
    int runs = 1;
};

bool fits(const map_cell& cell) {
    const int world = game().world;
    const auto among = [&](const std::vector<room_id>& pool) {
        return std::ranges::count(pool, cell.room_ref) > 0;
    };
    switch (cell.room_type) {
    case room_kind::big_boss: return cell.room_ref == big_boss_room_of(world);
    case room_kind::boss: return among(miniboss_rooms_of(world));
    case room_kind::upgrade: return among(altar_rooms());
    case room_kind::puzzle: return among(puzzle_rooms());
    case room_kind::normal: break;
    }
    return cell.room_ref.has_value();
}

/// The check's own walk over the map, so that it does not lean on the generator's.
std::set<const map_cell*> walk_from(const map_cell& hub, bool boss_door_open) {
    std::set<const map_cell*> seen{&hub};
    for (std::vector<const map_cell*> open{&hub}; !open.empty();) {
        const map_cell& here = *open.back();
        open.pop_back();
        if (here.room_type == room_kind::big_boss && !boss_door_open) continue;
        for (const auto& cell : all<map_cell>())
            if (distance(cell.start, here.start) == map_spacing && seen.insert(&cell).second)
                open.push_back(&cell);
    }
    return seen;
}

/// Nothing in a room but the map bears on the map, and the rest would take most of the time.
void empty_room() {
    for (auto& each : all<instance>())
        if (!each.persistent && !each.is<map_center>()) each.destroy();
    destroy_all<bat_transition>();
}

/// Runs the loading screen, and returns for how long a player would look at it.
double generate(headless_game& session, world_figures& figures, bool whole_room) {
    using clock = std::chrono::steady_clock;
    double seconds = 0;
    int frames = 0;
    if (!whole_room) {
        session.run();
        ++frames;
        seconds += session.host().frame_seconds();
        empty_room();
    }
    for (; !game().world_generated && frames < frames_to_give_up; ++frames) {
        const auto before = clock::now();
        session.run();
        const std::chrono::duration<double> spent = clock::now() - before;
        seconds += std::max(session.host().frame_seconds(), spent.count());
    }
    figures.frames.push_back(frames);
    return seconds;
}

/// Through the hub's first door, before any real player could reach it.
void leave_hub(headless_game& session) {
    auto& marker = *first<map_player>();
    for (const side exit : all_sides) {
        map_cell* next = marker.hero_cell->neighbour(exit);
        if (!next || !next->room_ref) continue;
        marker.hero_cell = next;
        marker.move_toward(exit);
        session.enter(*next->room_ref);
        session.run();
        empty_room();
        return;
    }
}

std::string check_world(headless_game& session, int world, bool lingers, world_figures& figures) {
    step_into_world(session, world);
    // The lingering player's hub keeps all that is in it while it loads, for a true time.
    const double seconds = generate(session, figures, lingers);
    figures.longest_loading = std::max(figures.longest_loading, seconds);
    if (!game().world_generated) return "the map is never finished";

    empty_room();
    if (!lingers) leave_hub(session);
    session.run(frames_to_settle);
    figures.cells.push_back(count<map_cell>());
    figures.puzzle_rooms += game().puzzle_room_created;
    figures.puzzle_quota += game().max_puzzle_room;
    if (seconds > longest_loading_seconds) return fmt::format("it loads for {:.1f} s", seconds);
    return map_fault();
}

/// On through the world's rooms until its boss could have been beaten, at the earliest.
void win_world(headless_game& session) {
    if (game().is_hub_room) leave_hub(session);
    while (game().this_biome_time < frames_to_win_a_world) session.run();
}

/// Dies by the game's own death and its portal, and spends a while in the castle.
void die_and_return(headless_game& session) {
    game().player_hp = 0;
    while (current_room() != room_HUB_HUB) session.run();
    session.run(frames_in_castle);
}

/// Goes through worlds 1 to `last` in one run, checking each as it is laid out, and wins all
/// but the last.
void play_up_to(headless_game& session, int last, const std::function<void(int)>& check) {
    for (int world = 1; world <= last; ++world) {
        check(world);
        if (world < last) win_world(session);
    }
}

/// Where, when and how often the seed's third player dies before it plays a whole run.
early_death early_death_for(std::uint64_t seed) {
    return {.world = static_cast<int>(seed % last_world) + 1,
            .at = earliest_death + static_cast<int>(seed * 797 % (arms_last - earliest_death)),
            .runs = static_cast<int>(seed / last_world % 3) + 1};
}

run_options seeded(const run_options& options, std::uint64_t seed) {
    run_options this_run = options;
    this_run.seed = seed;
    return this_run;
}

std::string spread(std::vector<int> values) {
    if (values.empty()) return "-";
    std::ranges::sort(values);
    return fmt::format("{}/{}/{}/{}", values.front(), values[values.size() / 2],
                       values[values.size() * 99 / 100], values.back());
}

} // namespace

std::string map_fault() {
    const auto& g = game();
    const map_cell* hub = g.hub_cell.get();
    if (!hub || hub->room_ref != hub_room_of(g.world)) return "the hub is gone";

    const auto before_boss = walk_from(*hub, false);
    const auto reached = [&](room_kind wanted) {
        return std::ranges::count(before_boss, wanted, &map_cell::room_type);
    };
    if (reached(room_kind::boss) < g.bosses_to_defeat) return "a miniboss cannot be reached";
    if (reached(room_kind::big_boss) != 1) return "the world boss cannot be reached";
    if (reached(room_kind::upgrade) < g.max_upgrade_rooms) return "an altar cannot be reached";

    const auto everywhere = walk_from(*hub, true);
    if (!everywhere.contains(first<map_player>()->hero_cell.get())) return "the player is cut off";
    for (const map_cell* cell : everywhere)
        if (!fits(*cell)) return "a cell has no room of its kind";
    return {};
}

int run_worlds(const run_options& options, int count) {
    std::array<world_figures, last_world> figures;
    std::vector<int> arms_carried;
    int lost = 0;
    for (std::uint64_t seed = options.seed; seed < options.seed + count; ++seed) {
        std::set<int> lost_worlds;
        const auto check = [&](headless_game& session, int world, bool lingers,
                               const std::string& player) {
            const std::string fault = check_world(session, world, lingers, figures[world - 1]);
            if (fault.empty()) return;
            lost_worlds.insert(world);
            ++figures[world - 1].faults;
            fmt::print("seed {} world {}, {}: {}\n", seed, world, player, fault);
        };
        for (const bool lingers : {false, true}) {
            headless_game session{seeded(options, seed)};
            // Half of the seeds are a seasoned player's, whose first world has a puzzle room.
            if (seed % 2 == 0) game().max_world_reached = last_world;
            const char* player = lingers ? "lingering" : "leaving at once";
            play_up_to(session, last_world,
                       [&](int world) { check(session, world, lingers, player); });
        }

        // One who dies early, once or a few times over, and then plays a whole run: the worlds
        // of that run are laid out among the arms that the deaths left standing.
        headless_game session{seeded(options, seed)};
        const early_death death = early_death_for(seed);
        const std::string player = fmt::format("after {} death(s) in world {} at frame {}",
                                               death.runs, death.world, death.at);
        const auto checked = [&](int world) { check(session, world, false, player); };
        for (int run = 0; run < death.runs; ++run) {
            play_up_to(session, death.world, checked);
            while (game().this_biome_time < death.at) session.run();
            die_and_return(session);
        }
        arms_carried.push_back(vantle::count<cell_exit>());
        play_up_to(session, last_world, checked);
        lost += static_cast<int>(lost_worlds.size());
    }

    fmt::print("world  frames min/median/p99/max  cells min/median/p99/max  "
               "puzzle rooms  longest loading  faults\n");
    double longest_loading = 0;
    for (int world = 1; const auto& row : figures) {
        fmt::print("{:5}  {:>25}  {:>24}  {:>12}  {:13.2f} s  {:6}\n", world++, spread(row.frames),
                   spread(row.cells), fmt::format("{}/{}", row.puzzle_rooms, row.puzzle_quota),
                   row.longest_loading, row.faults);
        longest_loading = std::max(longest_loading, row.longest_loading);
    }
    fmt::print("arms standing as a run starts after early deaths, min/median/p99/max: {}\n",
               spread(arms_carried));
    fmt::print("{} of {} worlds winnable, the longest loading {:.2f} s\n",
               count * last_world - lost, count * last_world, longest_loading);
    return lost == 0 ? 0 : 1;
}

} // namespace vantle
