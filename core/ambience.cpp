/*
 * Dresses rooms with rain, bats, clouds, a bobbing castle and decoration. The per-frame steps
 * check for the room or the instances they need, and most then act when a counter held in the
 * controller reaches a set frame. `roll_scenery` must have run before them, since `bob_castle`
 * divides by the speed it draws.
 */
#include "core/ambience.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/room_chain.h"
#include "player/player.h"
#include "rooms/castle_pillar.h"
#include "rooms/decorations.h"
#include "rooms/solid.h"
#include "rooms/weather.h"
#include "world/bat_transition.h"

namespace vantle {
namespace {

constexpr int castle_backdrops = 5;
constexpr int castle_bob_reach = 2;

constexpr int frames_per_raindrop = 3;
constexpr int rain_depth = 500;

constexpr int title_bat_frame = 100;
constexpr int title_bat_cycle = 180;

constexpr int decoration_frame = 50;

constexpr int first_clouds_frame = 5;
constexpr int frames_per_cloud = 400;
constexpr int cloud_depth = -200;

} // namespace

void roll_scenery() {
    auto& g = game();
    g.castle_y_sol_speed = random_int(39, 48);
    g.castle_y_sold_dir = pick({side::up, side::down});
    for (int& backdrop : g.game_seed_list) backdrop = random_int(0, castle_backdrops - 1);
    roll_block_variant();
}

// Stands apart from `roll_scenery` because a lost run rolls it again through `give_up_world`.
void roll_block_variant() {
    game().solid_index_variant = random_int(0, 7);
}

void rain_on_title() {
    auto& g = game();
    if (!g.bad_ending || current_room() != room_title) return;
    if (++g.rain_time % frames_per_raindrop == 0)
        create<raindrop>({random_int(0, 780), random_int(-25, -6)}, rain_depth);
}

void release_title_bats() {
    auto& g = game();
    if (current_room() != room_title) return;
    // The restart value stays below `title_bat_frame`, so each cycle reaches it once; bats come 92
    // to 181 frames apart.
    if (++g.bat_time > title_bat_cycle) g.bat_time = random_int(0, 89);
    if (g.bat_time == title_bat_frame)
        create<bat_transition>({random_int(250, room_width), room_height + 5}, g.depth);
}

void bob_castle() {
    auto& g = game();
    if (!exists<castle_pillar>()) return;
    ++g.castle_y_sol_time;
    // Turning before stepping sends a castle at its limit back instead of past it.
    if (g.castle_y_sol_offset <= -castle_bob_reach) g.castle_y_sold_dir = side::down;
    if (g.castle_y_sol_offset >= castle_bob_reach) g.castle_y_sold_dir = side::up;
    if (g.castle_y_sol_time % g.castle_y_sol_speed == 0)
        g.castle_y_sol_offset += step_y(g.castle_y_sold_dir);
}

void lay_decoration_lattice() {
    // The equality holds for a single frame, and an `asset_spawner` already present cancels the
    // lattice.
    if (game().room_time != decoration_frame || exists<asset_spawner>()) return;
    for (int x = 50; x <= 330; x += cell_size)
        for (int y = 30; y <= 230; y += cell_size) create<asset_spawner>({x, y}, controller_depth);
}

void pass_turn_pulse_to_scenery() {
    if (const auto* hero = first<player>())
        game().scenary_part_move = rounded(hero->timer[turn_pulse]);
}

void gather_clouds() {
    const auto& g = game();
    if (!g.bad_ending || in_room({room_title, room_ending, room_logo})) return;
    // The first clouds are scattered across the room at once; later ones start far to the left or
    // right of that span.
    if (g.room_time == first_clouds_frame)
        for (int left = random_int(3, 6); left > 0; --left)
            create<clouds>({random_int(60, 420), random_int(30, 240)}, cloud_depth);
    if (g.room_time % frames_per_cloud == 0)
        create<clouds>({pick({-100, -200, -300, 580, 680, 780}), random_real(0, room_height)},
                       cloud_depth);
}

} // namespace vantle
