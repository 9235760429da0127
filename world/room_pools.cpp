/*
 * Builds the lists of rooms from which a world's map is filled, and draws from them. Most lists
 * are made by `rooms_of`, which spells out the numbered names of a series and looks each one up.
 * `room_list_create` adds the ordinary rooms to the shared `normal_rooms`, and the draw functions
 * then remove them one by one.
 */
#include "world/room_pools.h"

#include "assets.h"
#include "core/game_system.h"
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace vantle {
namespace {

room_id room_named(const std::string& name) {
    if (const auto room = find_room(name)) return *room;
    throw fatal_error("a pool names a room that has no layout: " + name);
}

constexpr std::array hub_rooms{room_hub, room_hub_world_1, room_hub_world_2, room_hub_world_3};
// Indexed by world minus one, so the order matters: world 3 gets room 4 and world 4 gets room 3.
constexpr std::array big_boss_rooms{room_big_boss_1, room_big_boss_2, room_big_boss_4,
                                    room_big_boss_3};

/// Rooms named "room_<prefix><number><suffix>", numbered from 1.
struct room_series {
    std::string_view prefix;
    std::string_view suffix;
    int last = 0;
};

constexpr std::array<room_series, last_world> ordinary_series{
    {{"", "_4", 50}, {"", "_3", 50}, {"", "", 53}, {"", "_2", 53}}};
constexpr std::array retired_rooms{"room_40_2", "room_41_2"};
constexpr room_series puzzle_series{"p", "", 30};
constexpr room_series arenas_a{"boss_a", "", 3};
constexpr room_series arenas_b{"boss_b", "", 4};
constexpr room_series arenas_c{"boss_c", "", 4};
// A world with one series leaves its second slot empty; there `last` is 0, so the loop in
// `rooms_of` adds nothing for it. World 3 gets 3 + 4 = 7 arenas.
constexpr std::array<std::array<room_series, 2>, last_world> miniboss_series{
    {{arenas_a}, {arenas_b}, {arenas_a, arenas_b}, {arenas_c, arenas_b}}};

std::vector<room_id> rooms_of(std::span<const room_series> list) {
    std::vector<room_id> rooms;
    for (const auto& [prefix, suffix, last] : list) {
        for (int number = 1; number <= last; ++number) {
            const std::string name = fmt::format("room_{}{}{}", prefix, number, suffix);
            // Retired names are dropped before the lookup, which throws for a name without a
            // layout. World 4 so has 51 ordinary rooms out of 53 numbers.
            if (std::ranges::count(retired_rooms, name) == 0) rooms.push_back(room_named(name));
        }
    }
    return rooms;
}

} // namespace

room_id hub_room_of(int world) {
    // `at` throws for a world outside 1 to 4, so world 0 has no hub here.
    return hub_rooms.at(world - 1);
}

room_id big_boss_room_of(int world) {
    return big_boss_rooms.at(world - 1);
}

std::vector<room_id> ordinary_rooms_of(int world) {
    return rooms_of({&ordinary_series.at(world - 1), 1});
}

std::vector<room_id> miniboss_rooms_of(int world) {
    return rooms_of(miniboss_series.at(world - 1));
}

std::vector<room_id> altar_rooms() {
    return {room_upgrade_get, room_upgrade_get_2, room_upgrade_get_3};
}

std::vector<room_id> puzzle_rooms() {
    return rooms_of({&puzzle_series, 1});
}

bool is_big_boss_layout(room_id room) {
    return std::ranges::count(big_boss_rooms, room) > 0;
}

bool is_hub_layout(room_id room) {
    return std::ranges::count(hub_rooms, room) > 0;
}

void room_list_create() {
    auto& pool = game().normal_rooms;
    // Appends without clearing, so rooms still in the pool stay and are shuffled in with the new
    // ones.
    for (const room_id room : ordinary_rooms_of(game().world)) pool.push_back(room);
    shuffle(pool);
}

std::optional<room_id> draw_room(std::vector<room_id>& pool) {
    if (pool.empty()) return std::nullopt;
    const auto entry = pool.begin() + random_int(0, static_cast<int>(pool.size()) - 1);
    // Copied before the erase, which invalidates the iterator.
    const room_id room = *entry;
    pool.erase(entry);
    return room;
}

room_id draw_room_even_if_dry() {
    if (const auto room = draw_room(game().normal_rooms)) return *room;
    // The pool stays dry, so that a room that a pruned cell gives back goes where none is held.
    return pick(ordinary_rooms_of(game().world));
}

} // namespace vantle
