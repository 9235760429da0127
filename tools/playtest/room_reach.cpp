#include "tools/playtest/room_check.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "platform/input_feed.h"
#include "player/player.h"
#include "rooms/decorations.h"
#include "rooms/solid.h"
#include "tools/playtest/jump_graph.h"
#include "upgrades/upgrade_get.h"
#include "world/combat_trigger.h"
#include "world/door_placement.h"
#include "world/exit_sides.h"
#include "world/map_player.h"
#include "world/prize.h"
#include "world/world_exit.h"

#include <fmt/core.h>

#include <algorithm>

namespace vantle {
namespace {

/// By this frame of a room the hero no longer turns itself, and offers have grown to full size.
constexpr int room_settled = 300;
constexpr int door_test_frames = 5;
constexpr int wave_patience = 120;
/// Inside the rim, too far from every cell to keep an enemy from appearing.
constexpr point out_of_the_way{10, 10};
/// Long enough for a flight into the portal to settle at its centre.
constexpr int portal_flight_frames = 60;

enum class reached_by { resting, passing };

/// Something that the hero must be able to get to. It keeps the shape of a thing that may not
/// outlast the exploring.
struct goal {
    std::string name;
    reached_by how = reached_by::resting;
    sprite_id shape = sprite_id::none;
    placement where;
};

struct goal_shape : object<goal_shape> {};

goal goal_at(const instance& thing, std::string_view name, reached_by how) {
    const auto* door = thing.as<exit_sides>();
    return {fmt::format("{} at {}", name, picture_place(door ? door->doorway() : thing.position())),
            how,
            thing.mask == sprite_id::none ? thing.sprite : thing.mask,
            {thing.position(), 0, thing.xscale, thing.yscale, thing.angle}};
}

struct survey {
    std::vector<perch> starts;
    std::vector<goal> goals;
    std::vector<point> portals; ///< Where a world exit opens.
};

bool is_fighting_room() {
    const auto& g = game();
    return g.in_a_world() && !g.is_hub_room && !g.is_upgrade_room && !exists<prize>();
}

/// Tries a door everywhere at once; each judges its own place.
void add_doors(headless_game& session, survey& room, room_report& report) {
    for (const side wall : all_sides)
        for (const point place : places_tried_for_door(wall)) create<exit_sides>(place).face(wall);
    session.run(door_test_frames);
    for (auto& door : all<exit_sides>()) {
        if (door.time != door_test_frames) continue;
        room.starts.push_back({door.doorway(), surface_angle(door.side)});
        room.goals.push_back(
            goal_at(door, fmt::format("the {} door", name_of(door.side)), reached_by::resting));
        ++report.door_places;
        door.destroy();
    }
}

/// The spawners that outlive their first frame. A jump must be able to hit each, so that an enemy
/// there can be fought even with the sword thrown.
void add_spawn_places(headless_game& session, survey& room, room_report& report) {
    auto& hero = *first<player>();
    const point rest = hero.position();
    hero.move_to(out_of_the_way);
    // A visited room counts as cleared once it is empty, and then nothing would appear.
    first<map_player>()->hero_cell->status = cell_status::unvisited;
    if (exists<combat_trigger>())
        lay_combat_lattice();
    else
        lay_spawner_lattice();
    session.run();
    if (!exists<enemy_spawner>()) report.faults.insert("no enemy can appear anywhere");
    for (const auto& spawner : all<enemy_spawner>()) {
        room.goals.push_back(goal_at(spawner, "an enemy", reached_by::passing));
        ++report.spawn_places;
    }
    destroy_all<enemy_spawner>();
    hero.move_to(rest);
}

/// The prize and the portal are then taken away, lest the hero set them off.
void add_rewards(survey& room) {
    for (const auto& each : all<prize>())
        room.goals.push_back(goal_at(each, "the prize", reached_by::resting));
    for (const auto& each : all<combat_trigger>())
        room.goals.push_back(goal_at(each, "the pedestal", reached_by::resting));
    for (const auto& each : all<upgrade_get>())
        room.goals.push_back(goal_at(each, "the offer", reached_by::resting));
    for (const auto& spawner : all<world_exit_spawner>()) {
        room.portals.push_back(spawner.position());
        auto& portal = create<world_exit>(spawner.position());
        portal.set_scale(1);
        room.goals.push_back(goal_at(portal, "the portal", reached_by::passing));
    }
    destroy_all<prize>();
    destroy_all<world_exit_spawner>();
    destroy_all<world_exit>();
}

std::vector<bool> landings_at(const goal& wanted, const std::vector<landing>& landings) {
    auto& shape = place<goal_shape>(wanted.where);
    shape.mask = wanted.shape;
    const auto& hero = *first<player>();
    std::vector<bool> there;
    for (const landing& each : landings) {
        const auto passes = [&](int to) {
            return crosses(shape, each.rest, landings[to].target.at);
        };
        there.push_back(wanted.how == reached_by::passing
                            ? std::ranges::any_of(each.jumps, passes)
                            : hero.overlaps(shape, each.rest - hero.position()));
    }
    shape.destroy();
    return there;
}

/// Flies `hero` from `from` as a jump aimed into the portal does; true if the flight snaps onto
/// `spot` and lands there instead of spinning at the portal's centre.
bool lands_short(instance& hero, point from, point centre, point spot) {
    hero.move_to(from);
    for (int frame = 0; frame < portal_flight_frames; ++frame) {
        if (hero.distance_to(spot) <= player::snap_distance) return true;
        hero.ease_to(centre, player::portal_pull);
    }
    return false;
}

/// A jump into the world exit must carry the hero out of the world, so no spot may lie where the
/// pull toward the portal's centre ends the flight on it. And a hero resting anywhere must stay
/// clear of the portal even while it swells, or merely standing there would start the warp.
void judge_portals(const std::vector<point>& portals, const std::vector<landing>& landings,
                   room_report& report) {
    constexpr double widest = world_exit::swollen_scale;
    auto& hero = place<goal_shape>({});
    hero.mask = spr_player;
    for (const point centre : portals) {
        auto& portal = place<goal_shape>({centre, 0, widest, widest, world_exit::tilt});
        portal.mask = spr_world_exit;
        for (const landing& from : landings) {
            if (from.buried) continue;
            hero.move_to(from.rest);
            if (hero.overlaps(portal))
                report.faults.insert("the portal at its widest touches the hero resting at " +
                                     picture_place(from.rest));
            for (const int to : from.jumps) {
                const point spot = landings[to].target.at;
                if (crosses(portal, spot, from.rest) && lands_short(hero, from.rest, centre, spot))
                    report.faults.insert(
                        fmt::format("a jump from {} into the portal lands at {} instead",
                                    picture_place(from.rest), picture_place(spot)));
            }
        }
        portal.destroy();
    }
    hero.destroy();
}

/// A landing that is cut off from most goals is a trap; otherwise the goal is at fault.
void judge(const std::vector<goal>& goals, const std::vector<landing>& landings,
           room_report& report) {
    std::vector<std::vector<bool>> ways;
    ways.reserve(goals.size());
    for (const goal& each : goals) ways.push_back(leads_to(landings, landings_at(each, landings)));

    for (std::size_t from = 0; from < landings.size(); ++from) {
        const landing& here = landings[from];
        const auto open = std::ranges::count_if(ways, [&](const auto& way) { return way[from]; });
        if (here.buried) {
            report.faults.insert("the hero ends up in a block at " + picture_place(here.rest));
        } else if (2 * open < std::ssize(goals)) {
            report.faults.insert("the hero is trapped at " + picture_place(here.rest));
        } else {
            for (std::size_t i = 0; i < goals.size(); ++i)
                if (!ways[i][from]) report.faults.insert(goals[i].name + " is out of reach");
        }
    }
}

void check_wave(headless_game& session, const combat_trigger& pedestal, room_report& report) {
    land_hero(session, {pedestal.position(), floor_angle});
    feed::set_key(key::space, true);
    session.run(wave_patience);
    if (count<enemy>() != game().max_combat_room_enemies)
        report.faults.insert(fmt::format("{} of the wave's first {} enemies appear", count<enemy>(),
                                         game().max_combat_room_enemies));
}

} // namespace

void check_reach(headless_game& session, room_report& report) {
    while (game().room_time < room_settled) session.run();
    destroy_all<enemy_parent>();
    destroy_all<mid_assets>(); // They touch no rule, and would take most of the time.

    const auto& hero = *first<player>();
    survey room{.starts = {{hero.position(), hero.angle}}, .goals = {}};
    if (is_fighting_room()) add_spawn_places(session, room, report);
    if (game().in_a_world()) add_doors(session, room, report);
    add_rewards(room);

    const auto landings = explore_jumps(session, room.starts);
    report.landings += static_cast<int>(landings.size());
    judge(room.goals, landings, report);
    judge_portals(room.portals, landings, report);
    if (const auto* pedestal = first<combat_trigger>()) check_wave(session, *pedestal, report);
}

} // namespace vantle
