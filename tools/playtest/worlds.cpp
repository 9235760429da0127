#include "tools/playtest/worlds.h"

#include "assets.h"
#include "core/game_system.h"
#include "platform/input_feed.h"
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
/// Quicker than anyone can win a world.
constexpr int quick_stay = 2000;
/// A player who rerolls the first world leaves its hub this many times by the pause menu, then as
/// many times by dying there, each after looking at the hub for a while.
constexpr int hub_exits = 30;
constexpr int frames_in_hub = 900;

struct world_figures {
    std::vector<int> frames;
    std::vector<int> cells;
    int puzzle_rooms = 0;
    int puzzle_quota = 0;
    double longest_loading = 0;
    int faults = 0;
};

struct player_figures {
    std::string name;
    int layouts = 0;
    int faults = 0;
    int most_arms = 0;
    int longest_layout = 0;
    double longest_loading = 0;
    /// Layouts that ran out of ordinary rooms, so that two of their cells hold the same one.
    int rooms_shared = 0;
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

/// Lays the world out; for how long a player would look at the loading screen, or nothing if the
/// map is never finished.
std::optional<double> lay_out(headless_game& session, int world, bool whole_room,
                              world_figures& figures, player_figures& player) {
    step_into_world(session, world);
    const double seconds = generate(session, figures, whole_room);
    figures.longest_loading = std::max(figures.longest_loading, seconds);
    player.longest_loading = std::max(player.longest_loading, seconds);
    player.longest_layout = std::max(player.longest_layout, figures.frames.back());
    ++player.layouts;
    if (!game().world_generated) return std::nullopt;
    return seconds;
}

bool shares_a_room() {
    std::set<room_id> held;
    for (const auto& cell : all<map_cell>())
        if (!cell.is_special() && cell.room_ref && !held.insert(*cell.room_ref).second) return true;
    return false;
}

/// What stands in the way of the settled map, as the player has it now.
std::string judge(double seconds, world_figures& figures, player_figures& player) {
    player.most_arms = std::max(player.most_arms, vantle::count<cell_exit>());
    player.rooms_shared += shares_a_room();
    figures.cells.push_back(count<map_cell>());
    figures.puzzle_rooms += game().puzzle_room_created;
    figures.puzzle_quota += game().max_puzzle_room;
    if (seconds > longest_loading_seconds) return fmt::format("it loads for {:.1f} s", seconds);
    return map_fault();
}

std::string check_world(headless_game& session, int world, bool lingers, world_figures& figures,
                        player_figures& player) {
    // The lingering player's hub keeps all that is in it while it loads, for a true time.
    const auto seconds = lay_out(session, world, lingers, figures, player);
    if (!seconds) return "the map is never finished";
    empty_room();
    if (!lingers) leave_hub(session);
    session.run(frames_to_settle);
    return judge(*seconds, figures, player);
}

void press(headless_game& session, key which) {
    feed::set_key(which, true);
    session.run();
    feed::set_key(which, false);
    session.run();
}

bool back_in_castle(headless_game& session) {
    constexpr int patience = 2000;
    for (int frame = 0; frame < patience && current_room() != room_HUB_HUB; ++frame) session.run();
    return current_room() == room_HUB_HUB;
}

/// Through the pause menu's exit row, or by the game's own death, back to the castle.
bool leave_by_menu(headless_game& session) {
    // The menu takes a moment to unfold before it answers.
    constexpr int unfolding = 60;
    press(session, key::escape);
    session.run(unfolding);
    for (const key each : {key::down, key::down, key::enter}) press(session, each);
    return back_in_castle(session);
}

bool leave_by_death(headless_game& session) {
    game().player_hp = 0;
    return back_in_castle(session);
}

/// World 1 from the castle, its hub looked at with everything in it, then left again.
std::string reroll_first_world(headless_game& session, bool by_death, world_figures& figures,
                               player_figures& player) {
    const auto seconds = lay_out(session, 1, true, figures, player);
    if (!seconds) return "the map is never finished";
    session.run(frames_to_settle);
    while (game().this_biome_time < frames_in_hub) session.run();
    std::string fault = judge(*seconds, figures, player);
    const bool left = by_death ? leave_by_death(session) : leave_by_menu(session);
    if (!left && fault.empty())
        fault = by_death ? "a death in the hub does not lead to the castle"
                         : "the pause menu's exit does not lead to the castle";
    return fault;
}

/// On through the world's rooms until its boss could have been beaten after `stay` frames.
void win_world(headless_game& session, int stay) {
    if (game().is_hub_room) leave_hub(session);
    while (game().this_biome_time < stay) session.run();
}

/// Dies by the game's own death and its portal, and spends a while in the castle.
void die_and_return(headless_game& session) {
    game().player_hp = 0;
    while (current_room() != room_HUB_HUB) session.run();
    session.run(frames_in_castle);
}

/// Goes through worlds 1 to `last` in one run, checking each as it is laid out, and wins all
/// but the last, each after `stay` frames.
void play_up_to(headless_game& session, int last, const std::function<void(int)>& check,
                int stay = frames_to_win_a_world) {
    for (int world = 1; world <= last; ++world) {
        check(world);
        if (world < last) win_world(session, stay);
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

/// What every player of every seed adds up to.
struct tally {
    std::array<world_figures, last_world> worlds;
    player_figures at_once{"leaving at once"};
    player_figures lingering{"lingering"};
    player_figures dying{"after early deaths"};
    player_figures rerolling{"leaving the first hub again and again"};
    player_figures quick{"quick"};
    player_figures quick_dying{"quick after two early deaths"};
    std::vector<int> arms_carried;
    int lost = 0;

    std::array<const player_figures*, 6> players() const {
        return {&at_once, &lingering, &dying, &rerolling, &quick, &quick_dying};
    }
};

/// The players of one seed, each in a game of its own from the program's start.
class seed_check {
public:
    seed_check(const run_options& options, std::uint64_t seed, tally& all)
        : options_(seeded(options, seed)), seed_(seed), all_(all) {}
    ~seed_check() { all_.lost += static_cast<int>(lost_worlds_.size()); }
    seed_check(const seed_check&) = delete;
    seed_check& operator=(const seed_check&) = delete;

    /// Through every world, leaving each hub at once or lingering in it while it loads.
    void play_straight(player_figures& player, bool lingers) {
        headless_game session{options_};
        // Half of the seeds are a seasoned player's, whose first world has a puzzle room.
        if (seed_ % 2 == 0) game().max_world_reached = last_world;
        play_up_to(session, last_world, checker(session, player, lingers));
    }

    /// Dies early, once or a few times over, and then plays a whole run: the worlds of that run
    /// are laid out among the arms that the deaths left standing.
    void die_early_then_play() {
        headless_game session{options_};
        const early_death death = early_death_for(seed_);
        const auto checked = checker(
            session, all_.dying, false,
            fmt::format(" ({} in world {} at frame {})", death.runs, death.world, death.at));
        die_early(session, death, checked);
        all_.arms_carried.push_back(vantle::count<cell_exit>());
        play_up_to(session, last_world, checked);
    }

    /// Rerolls the first world from its hub, by the menu and then by dying, and then plays a
    /// whole run.
    void reroll_then_play() {
        headless_game session{options_};
        for (int exit = 0; exit < 2 * hub_exits; ++exit) {
            const bool by_death = exit >= hub_exits;
            const std::string fault =
                reroll_first_world(session, by_death, all_.worlds[0], all_.rerolling);
            note(1, all_.rerolling, fault,
                 fmt::format(" (exit {} {})", exit % hub_exits + 1,
                             by_death ? "by death" : "by the menu"));
            // The loading screen stays up for good: no menu opens and no one dies there.
            if (!game().world_generated) break;
        }
        play_up_to(session, last_world, checker(session, all_.rerolling, false, " (then a run)"));
    }

    /// Wins every world faster than anyone can, after `early_deaths` deaths in the first.
    void play_quickly(player_figures& player, int early_deaths) {
        headless_game session{options_};
        const auto checked = checker(session, player, false);
        if (early_deaths > 0)
            die_early(session, {.world = 1, .at = early_death_for(seed_).at, .runs = early_deaths},
                      checked);
        play_up_to(session, last_world, checked, quick_stay);
    }

private:
    void note(int world, player_figures& player, const std::string& fault,
              const std::string& detail) {
        if (fault.empty()) return;
        lost_worlds_.insert(world);
        ++all_.worlds[world - 1].faults;
        ++player.faults;
        fmt::print("seed {} world {}, {}{}: {}\n", seed_, world, player.name, detail, fault);
    }

    std::function<void(int)> checker(headless_game& session, player_figures& player, bool lingers,
                                     const std::string& detail = {}) {
        return [this, &session, &player, lingers, detail](int world) {
            note(world, player,
                 check_world(session, world, lingers, all_.worlds[world - 1], player), detail);
        };
    }

    static void die_early(headless_game& session, const early_death& death,
                          const std::function<void(int)>& checked) {
        for (int run = 0; run < death.runs; ++run) {
            play_up_to(session, death.world, checked);
            while (game().this_biome_time < death.at) session.run();
            die_and_return(session);
        }
    }

    run_options options_;
    std::uint64_t seed_;
    tally& all_;
    std::set<int> lost_worlds_;
};

void print(const tally& all, int count) {
    fmt::print("player                                  layouts  faults  most arms  "
               "longest layout  longest loading  a room twice\n");
    for (const auto* row : all.players())
        fmt::print("{:38}  {:7}  {:6}  {:9}  {:7} frames  {:13.2f} s  {:12}\n", row->name,
                   row->layouts, row->faults, row->most_arms, row->longest_layout,
                   row->longest_loading, row->rooms_shared);
    fmt::print("world  frames min/median/p99/max  cells min/median/p99/max  "
               "puzzle rooms  longest loading  faults\n");
    double longest_loading = 0;
    for (int world = 1; const auto& row : all.worlds) {
        fmt::print("{:5}  {:>25}  {:>24}  {:>12}  {:13.2f} s  {:6}\n", world++, spread(row.frames),
                   spread(row.cells), fmt::format("{}/{}", row.puzzle_rooms, row.puzzle_quota),
                   row.longest_loading, row.faults);
        longest_loading = std::max(longest_loading, row.longest_loading);
    }
    fmt::print("arms standing as a run starts after early deaths, min/median/p99/max: {}\n",
               spread(all.arms_carried));
    fmt::print("{} of {} worlds winnable for every player, the longest loading {:.2f} s\n",
               count * last_world - all.lost, count * last_world, longest_loading);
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
    tally all;
    for (std::uint64_t seed = options.seed; seed < options.seed + count; ++seed) {
        seed_check players{options, seed, all};
        players.play_straight(all.at_once, false);
        players.play_straight(all.lingering, true);
        players.die_early_then_play();
        players.reroll_then_play();
        players.play_quickly(all.quick, 0);
        players.play_quickly(all.quick_dying, 2);
    }
    print(all, count);
    return all.lost == 0 ? 0 : 1;
}

} // namespace vantle
