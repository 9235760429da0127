#include "player/spawn.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "world/exit_sides.h"

namespace vantle {
namespace {

constexpr int spawn_at = 17;
/// Later in a world than this, its hub is being entered again, by a door.
constexpr int dives_until = 600;

} // namespace

void player_spawn::on_create() {
    mask = spr_player_spawn;
    visible = false;
    time = random_int(0, 13);
    if (exists<player_dive>()) destroy();
}

void player_spawn::on_frame() {
    if (!overlapping<exit_sides>() || ++time < spawn_at) return;
    if (!exists<player>()) create<player>(position(), depth);
    destroy();
}

void player_dive::on_create() {
    mask = spr_player_dive;
    visible = false;
    if (game().this_biome_time > dives_until) destroy();
}

void player_dive::on_frame() {
    y += 5 + vspplus;
    vspplus += 0.1;
    const auto* ground = overlapping<parent_solid>();
    if (!ground) return;

    // The last step ends some way into the block; the hero stands on top of it.
    if (ground->y > y - cell_size / 2) y = ground->y - cell_size / 2;
    create<player>(position(), depth);
    destroy();
}

} // namespace vantle
