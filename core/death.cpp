#include "core/death.h"

#include "core/ambience.h"
#include "core/game_system.h"
#include "core/hero_upkeep.h"
#include "player/death.h"
#include "player/particles.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "upgrades/upgrade_reset.h"
#include "world/map_player.h"
#include "world/map_shapers.h"

namespace vantle {
namespace {

constexpr int portal_depth = -14997;
constexpr int body_depth = -14998;
constexpr int shreds_when_spared = 15;
constexpr int shreds_when_dead = 30;
constexpr int far_outside = 10000;

point place_of_death() {
    const auto* hero = first<player>();
    return hero ? hero->position() : room_centre;
}

void scatter_shreds(int shreds, point from) {
    for (int i = 0; i < shreds; ++i) create<player_dead_particles>(from, controller_depth);
}

/// The reset of a spared death lifts the curse, so the allowance holds until the next run.
void set_deaths_allowed() {
    auto& g = game();
    if (g.curse_one_more_time)
        g.player_dead_times_max = 2;
    else if (g.player_dead_times == 0)
        g.player_dead_times_max = 1;
}

void end_hit_stop() {
    destroy_all<slowmotion>();
    set_frame_rate(normal_frame_rate);
}

void spare_hero() {
    auto& g = game();
    upgrade_reset();
    scatter_shreds(shreds_when_spared, place_of_death());
    g.player_hp = rounded(g.player_max_hp / 2.0) + 1;
}

void give_up_world() {
    auto& g = game();
    // The arms and room markers stay; the castle takes the markers.
    destroy_map();
    destroy_all<map_center>();
    g.rooms_created = false;
    g.this_biome_time = 0;
    g.boss_room_created = 0;
    g.main_boss_rooms_created = 0;
    g.upgrade_room_created = 0;
    g.puzzle_room_created = 0;
    g.last_exit_pos.reset();
    roll_block_variant();
}

void end_run() {
    clear_combo();
    upgrade_reset();
    give_up_world();

    const point fell_at = place_of_death();
    create<death_portal>(room_centre, portal_depth);
    create<player_dead>(fell_at, body_depth);
    scatter_shreds(shreds_when_dead, fell_at);
    // Much of the room goes on asking for the hero, so it is only put out of sight.
    if (auto* hero = first<player>()) hero->x = far_outside;
}

} // namespace

bool death_is_final() {
    const auto& g = game();
    return g.dead_time > 0 && g.player_dead_times >= g.player_dead_times_max;
}

void watch_for_death() {
    auto& g = game();
    set_deaths_allowed();
    if (g.player_hp > 0) {
        g.dead_time = 0;
        return;
    }

    end_hit_stop();
    if (++g.dead_time == 1) ++g.player_dead_times;
    if (exists<player_dead>()) return;
    if (g.curse_one_more_time && g.player_dead_times == 1)
        spare_hero();
    else if (death_is_final())
        end_run();
}

} // namespace vantle
