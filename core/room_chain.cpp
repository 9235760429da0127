#include "core/room_chain.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "world/world_exit.h"

#include <algorithm>

namespace vantle {
namespace {

/// The hubs of worlds 1 to 5. No path of normal play leads to the fifth.
constexpr std::array hub_rooms{room_hub, room_hub_world_1, room_hub_world_2, room_hub_world_3,
                               room_hub_world_5};

constexpr int fresh_hub_frames = 120;
constexpr int new_map_frames = 10;

void enter_hub(int world) {
    auto& g = game();
    g.world = world;
    g.world_generated = false;
    // Coming back to the hub later in the same world keeps the map.
    if (g.this_biome_time >= new_map_frames) return;
    g.rooms_revealed = 0;
    g.tails_created = 0;
    g.rooms_created = false;
}

} // namespace

bool in_room(std::initializer_list<room_id> rooms) {
    return std::ranges::find(rooms, current_room()) != rooms.end();
}

bool entering_fresh_hub() {
    const auto& g = game();
    return (g.is_hub_room || current_room() == room_HUB_HUB) &&
           g.this_biome_time < fresh_hub_frames;
}

void classify_room() {
    auto& g = game();
    g.is_big_boss_room = exists<big_boss>() || exists<world_exit_spawner>();
    g.is_miniboss_room = exists<boss_object>();
    g.is_upgrade_room = in_room({room_upgrade_get, room_upgrade_get_2, room_upgrade_get_3});

    const auto hub = std::ranges::find(hub_rooms, current_room());
    g.is_hub_room = hub != hub_rooms.end();
    if (g.is_hub_room) enter_hub(static_cast<int>(hub - hub_rooms.begin()) + 1);
}

} // namespace vantle
