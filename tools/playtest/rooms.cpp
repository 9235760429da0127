/*
 * Checks rooms by visiting them many times and prints the faults. run_rooms goes through the
 * worlds; for each, check_world opens one game and shares the rooms out among jobs, and check_room
 * splits a room into visits, each with its own random seed. Both levels go through run_in_copies,
 * and their reports come back as JSON text to be added up. find_twins waits until the worlds are
 * done, so that rooms of different worlds are compared too.
 */
#include "tools/playtest/rooms.h"

#include "assets.h"
#include "core/game_system.h"
#include "platform/files.h"
#include "tools/playtest/lookahead.h"
#include "tools/playtest/room_check.h"
#include "tools/playtest/room_likeness.h"
#include "tools/playtest/staging.h"
#include "tools/playtest/trial_check.h"
#include "world/room_pools.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fnmatch.h>
#include <thread>

namespace vantle {

// Stands outside the unnamed namespace, beside room_report, so that the JSON library can find it.
// A new field must be listed here and in add_up, or it is lost on the way back from a copy.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(room_report, faults, landings, door_places, spawn_places,
                                   slowest_doors)

namespace {

constexpr int castle = 0;
constexpr int arrivals_a_seed = 8;
/// The levels from here to 10 have the largest budgets.
constexpr int first_crowded_level = 7;
constexpr double twin_likeness = 0.65;

struct checked_room {
    room_id room;
    std::string plan;
    room_report report;
};

/// A room that several worlds share is checked in the first.
std::vector<room_id> rooms_of(int world) {
    if (world == castle) return {room_HUB_HUB};
    std::vector<room_id> rooms{hub_room_of(world), big_boss_room_of(world)};
    for (const auto& pool :
         {ordinary_rooms_of(world), miniboss_rooms_of(world), altar_rooms(), puzzle_rooms()})
        for (const room_id room : pool)
            if (world_of(room) == world) rooms.push_back(room);
    return rooms;
}

// fnmatch gives 0 on a match, and the pattern must cover the whole name: room_*_4 does not take in
// room_a_40.
bool is_wanted(room_id room, const rooms_options& which) {
    const std::string name{name_of(room)};
    return which.names.empty() || std::ranges::any_of(which.names, [&](const std::string& pattern) {
               return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
           });
}

void add_up(room_report& total, const room_report& part) {
    total.faults.insert(part.faults.begin(), part.faults.end());
    total.landings += part.landings;
    total.door_places += part.door_places;
    total.spawn_places += part.spawn_places;
    total.slowest_doors = std::max(total.slowest_doors, part.slowest_doors);
}

// A copy that did not finish becomes a fault with its text as the wording, so one failed visit
// does not end the whole check.
room_report report_from(const copy_result& result) {
    return result.finished ? nlohmann::json::parse(result.text).get<room_report>()
                           : room_report{.faults = {result.text}};
}

/// Each seed's first visit goes on to explore the room, a hub's second explores it from its portal,
/// and the last four play a puzzle.
room_report pay_visit(headless_game& session, room_id room, int visit) {
    room_report report;
    const int turn = visit % arrivals_a_seed;
    if (room == room_HUB_HUB) {
        // The castle is explored once a seed; its other seven turns report nothing.
        if (turn != 0) return report;
        game().runs = 1; // The first run's castle has the tutorial in place of the portal.
        session.enter(room);
        await_hero(session);
        check_reach(session, report);
        return report;
    }

    // The session already stands in this room, so it is explored without a new arrival. For any
    // other room, turn 1 is a plain arrival.
    if (room == current_room() && turn == 1) {
        check_reach(session, report);
        return report;
    }
    game().level = first_crowded_level + random_int(0, 3);
    // Eight visits go round the four sides, so each door is entered twice a seed.
    const side entry = all_sides[visit % all_sides.size()];
    if (!check_arrival(session, room, entry, report)) return report;
    if (turn == 0) {
        check_reach(session, report);
    } else if (game().is_puzzle_room && turn >= arrivals_a_seed - std::ssize(all_sides)) {
        // Reached on turns 4 to 7 of the eight, so a seed plays the puzzle once from each side.
        if (const std::string fault = fault_in_trial(session); !fault.empty())
            report.faults.insert(fmt::format("from the {} door, {}", name_of(entry), fault));
    }
    return report;
}

room_report check_room(headless_game& session, room_id room, std::uint64_t seed, int seeds) {
    const auto visit_once = [&](int visit) {
        // Seed 2, room 37 and visit 9 give 203'700'009. Visits keep distinct numbers while rooms
        // stay below 1000 and visits below 100'000, and a room's numbers do not depend on which
        // other rooms are checked.
        seed_random((seed * 1000 + static_cast<int>(room)) * 100'000 + visit);
        return nlohmann::json(pay_visit(session, room, visit)).dump();
    };
    room_report report;
    // One copy at a time, for check_world already runs the rooms side by side.
    for (const auto& result : run_in_copies(seeds * arrivals_a_seed, 1, visit_once))
        add_up(report, report_from(result));
    return report;
}

std::vector<checked_room> check_world(int world, const run_options& options,
                                      const rooms_options& which) {
    headless_game session{options};
    std::vector<room_id> rooms = rooms_of(world);
    std::erase_if(rooms, [&](room_id room) { return !is_wanted(room, which); });
    if (rooms.empty()) return {};

    // This gives the largest budgets, and an offer on each of the castle's monoliths.
    game().max_world_reached = last_world;
    if (world != castle) arrive_in_world(session, world);

    // hardware_concurrency may return 0 when the number of cores is unknown, and at least one job
    // is needed.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const auto results = run_in_copies(
        static_cast<int>(rooms.size()), which.jobs > 0 ? which.jobs : cores, [&](int index) {
            return nlohmann::json(check_room(session, rooms[index], options.seed, which.seeds))
                .dump();
        });

    std::vector<checked_room> checked;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // room_plan reads the room that is loaded, so each is entered once more in this session.
        // The results are matched to the rooms by index.
        session.enter(rooms[i]);
        checked.push_back({rooms[i], room_plan(), report_from(results[i])});
    }
    return checked;
}

/// Returns the likeness of the closest pair.
double find_twins(std::vector<checked_room>& rooms) {
    double closest = 0;
    for (auto later = rooms.begin(); later != rooms.end(); ++later) {
        for (auto earlier = rooms.begin(); earlier != later; ++earlier) {
            const double shared = likeness(earlier->plan, later->plan);
            closest = std::max(closest, shared);
            if (shared < twin_likeness) continue;
            // Only the later room of a pair gets the fault, and the break leaves it with one such
            // fault at most.
            later->report.faults.insert(fmt::format("shares {:.0f}% of its blocks with {}",
                                                    100 * shared, name_of(earlier->room)));
            break;
        }
    }
    return closest;
}

} // namespace

int run_rooms(const run_options& options, const rooms_options& which) {
    std::vector<checked_room> rooms;
    for (int world = castle; world <= last_world; ++world)
        for (checked_room& each : check_world(world, options, which))
            rooms.push_back(std::move(each));
    if (rooms.empty()) throw fatal_error("no playable room has such a name");
    // Must come before the printing, as it adds faults to the rooms.
    const double closest = find_twins(rooms);

    room_report total;
    int faulty = 0;
    for (const auto& [room, plan, report] : rooms) {
        for (const std::string& fault : report.faults) fmt::print("{}: {}\n", name_of(room), fault);
        faulty += !report.faults.empty();
        add_up(total, report);
    }
    fmt::print("{} rooms, {} seeds: {} landings, {} door places, {} enemy places; all doors by "
               "frame {}; the closest pair shares {:.0f}%; {} rooms with faults\n",
               rooms.size(), which.seeds, total.landings, total.door_places, total.spawn_places,
               total.slowest_doors, 100 * closest, faulty);
    return faulty == 0 ? 0 : 1;
}

} // namespace vantle
