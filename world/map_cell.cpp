#include "world/map_cell.h"

#include "assets.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "upgrades/upgrade_get.h"
#include "world/button.h"
#include "world/combat_trigger.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/prize.h"

namespace vantle {
namespace {

/// A cell's clock starts a step later for every 25 px to the right or down, so the schedule sweeps
/// over the map from its top left corner.
constexpr double sweep_pixels = 25;
/// Before this a cell is still being laid out, and visits leave no mark on it.
constexpr int settled_age = 180;

constexpr int neighbours_revealed_at = 30;
constexpr int visited_at = 90;
/// Takes in the eight cells round the marker.
constexpr double puzzle_reveal_distance = 11;

} // namespace

void map_cell::on_create() {
    sprite = spr_map_cell;
    image = 1;
    depth = -996;
    visible = false;
    persistent = true;
    life_time = -rounded((x + y) / sweep_pixels);
    delete_cell = random_int(0, 38);
    map_size_real = count<map_cell>();
    roll_look();
}

void map_cell::on_frame() {
    tick_clock();
    count_revealed();
    restart_when_stalled();
    check_quotas();
    apply_reveals();
    plant_world1_scenery();
    scan_neighbours();
    prune();
    if (!alive()) return;
    lay_arms();
    mark_corner();
    grow_tails();
    draw_ordinary_room();
    mark_duplicates();
    follow_puzzle();
    draw_arena();
    follow_miniboss();
    try_special_windows();
    choose_icon();
    follow_altar();
    follow_marker();
    slide_grid();
    take_place_on_screen();
}

map_cell* map_cell::neighbour(side toward) const {
    return cell_at(start + map_step(toward));
}

double map_cell::distance_to_marker() const {
    constexpr point half{map_box / 2, map_box / 2};
    return distance(rect{start - half, start + half}, rect{map_centre - half, map_centre + half});
}

bool map_cell::is_current_room() const {
    if (start != map_centre) return false;
    const auto* marker = first<map_player>();
    return marker && marker->hero_cell.get() == this;
}

void map_cell::count_revealed() {
    if (status == cell_status::unvisited || counted_as_revealed) return;
    counted_as_revealed = true;
    ++game().rooms_revealed;
}

void map_cell::uncover() {
    if (status == cell_status::unvisited) status = cell_status::revealed;
}

void map_cell::apply_reveals() {
    if (reveal == 1 && reveal_time == 0) reveal_time = random_int(1, 100);
    if (reveal == 1 && reveal_time == 1) reveal = 0;
    if (reveal_time > 50) uncover();

    count_down(reveal_boss);
    count_down(reveal_upgrade);
    const bool holds_boss = room_type == room_kind::boss || room_type == room_kind::big_boss;
    if (reveal_boss == 1 && holds_boss) uncover();
    if (reveal_upgrade == 1 && room_type == room_kind::upgrade) uncover();
}

void map_cell::follow_puzzle() {
    if (room_type != room_kind::puzzle) return;
    const bool solved = status == cell_status::resolved;
    if (!solved && !big_map && distance_to_marker() <= puzzle_reveal_distance)
        status = cell_status::revealed;

    if (life_time <= settled_age || !is_current_room()) return;
    const auto& g = game();
    // The controller looked for a prize before the prize ran, so this is the frame of the reward.
    if (g.room_time > 450 && g.is_puzzle_room && !exists<prize>() && !exists<combat_trigger>())
        status = cell_status::resolved;
    if (solved && g.room_time < 150 && exists<prize>()) {
        destroy_all<button>();
        destroy_all<prize>();
    }
}

void map_cell::follow_miniboss() {
    if (room_type == room_kind::boss && status == cell_status::resolved && game().room_time < 200 &&
        is_current_room())
        destroy_all<boss_object>();
}

void map_cell::follow_altar() {
    const auto& g = game();
    if (room_type != room_kind::upgrade || !g.is_upgrade_room || !is_current_room()) return;
    // The offers of a used altar go before they can count as seen.
    if (status == cell_status::resolved && g.room_time > 90 && g.room_time < 300)
        destroy_all<upgrade_get>();
    if (!exists<upgrade_get>()) status = cell_status::resolved;
}

void map_cell::follow_marker() {
    const auto& g = game();
    if (distance(start, map_centre) == map_spacing) {
        if (g.room_time == neighbours_revealed_at && room_type != room_kind::puzzle) uncover();
        // The hub's neighbours may have been made after that.
        if (g.is_hub_room && g.room_time > 300 && g.room_time < 500) uncover();
    }
    // Dead ends go on restarting their clocks on a finished map; a visit must count all the same.
    const bool settled = life_time > settled_age || g.world_generated;
    if (g.room_time == visited_at && settled && is_current_room() &&
        status != cell_status::resolved && room_type != room_kind::upgrade)
        status = cell_status::visited;
}

/// The oldest cell moves them all, so that no rule ever sees half of the map slid.
void map_cell::slide_grid() const {
    if (timer[slide_timer] != map_player::slide_moment || this != first<map_cell>()) return;
    if (const auto left_by = game().last_exit_pos)
        for (auto& cell : all<map_cell>()) cell.start += -map_step(*left_by);
    if (auto* marker = first<map_player>()) marker->beep = map_player::beep_delay;
}

} // namespace vantle
