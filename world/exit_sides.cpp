#include "world/exit_sides.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "player/spawn.h"
#include "player/touch_buttons.h"
#include "rooms/moving_platform.h"
#include "rooms/solid.h"
#include "rooms/solid_edges.h"
#include "screens/screenshake.h"
#include "upgrades/upgrade_get.h"
#include "world/bat_transition.h"
#include "world/button.h"
#include "world/combat_trigger.h"
#include "world/map_player.h"
#include "world/prize.h"
#include "world/room_pools.h"

#include <fmt/format.h>

namespace vantle {
namespace {

// The door's own frames.
constexpr int accepted_time = 5;
constexpr int save_time = 100;

constexpr int earliest_opening = 180;
constexpr int wait_on_door = 15;
constexpr int departure_bats_time = 3;
constexpr int transition_max_time = 40;
constexpr int hidden_while_leaving = 400;

constexpr double wall_probe = 15;
constexpr double half_cell = cell_size / 2;

struct door_pose {
    double angle = 0; ///< Of something that stands on that wall.
    point to_sill;
    swarm_area departure_bats; ///< Beyond the far edge, so that they sweep the whole screen.
};
constexpr per_side<door_pose> door_poses{{{
    {180, {half_cell, 0}, {40, 300, 460, 640}},
    {0, {half_cell, 0}, {40, -400, 460, 0}},
    {270, {0, half_cell}, {480, 10, 750, 270}},
    {90, {0, -half_cell}, {-270, 0, 10, 270}},
}}};

constexpr std::array lock_pips{spr_boss_door_indicator_1, spr_boss_door_indicator_2,
                               spr_boss_door_indicator_3};

/// Both of its cells have a fixed block behind them. In a doorway that hangs half in the air the
/// hero could be wedged under a neighbouring block, with nowhere to jump.
bool is_backed(const exit_sides& door) {
    const point behind = door.sill() + offset_toward(door.side, wall_probe);
    const point to_cell = turned(offset_toward(door.side, half_cell), 90);
    for (const point at : {behind + to_cell, behind - to_cell}) {
        const auto* block = at_point<solid>(at);
        if (!block || block->is<moving_platform>()) return false;
    }
    return true;
}

bool room_is_clear() {
    return !exists<enemy>() && !exists<upgrade_get>() && !exists<enemy_spawner>() &&
           !exists<boss_object>() && !exists<big_boss>();
}

/// With the last boss gone the ending takes over.
bool is_end_room() {
    return current_room() == room_big_boss_3 && !exists<big_boss>();
}

bool hero_may_act() {
    return !game().map_toggle && game().gamestate == game_state::playing;
}

} // namespace

void exit_sides::on_create() {
    sprite = spr_exit_sides;
    image = game().world - 1;
    image_speed = 0;
}

void exit_sides::on_destroy() {
    game().exit_created[side] = false;
}

void exit_sides::face(vantle::side wall) {
    side = wall;
    if (wall == side::up)
        yscale = -1;
    else
        angle = door_poses[wall].angle;
}

point exit_sides::sill() const {
    return position() + door_poses[side].to_sill;
}

point exit_sides::doorway() const {
    return sill() - offset_toward(side, half_cell);
}

void exit_sides::on_frame() {
    auto* hero = overlapping<player>();
    depth = hero ? 7 : 158;
    count_up(time, 550);
    custom_image_index = (custom_image_index + 1) % 61;

    auto* marker = first<map_player>();
    if (!marker || !marker->hero_cell) return;
    auto& saved_spot = marker->hero_cell->doors[side];
    if (spot_is_bad()) {
        saved_spot.reset();
        destroy();
        return;
    }
    // A player can be out of an empty room before a late door has come of age.
    if (!saved_spot && (time >= save_time || ready) && time >= accepted_time && marker->is_home()) {
        saved_spot = position();
        debug_line(fmt::format("{} position saved", name_of(side)));
    }
    if (time == accepted_time) bring_hero_in(*marker);

    update_readiness();
    if (hero)
        wait_for_confirm(*marker, *hero);
    else
        transition_time = 0;
    run_exit(*marker);
    update_lock(*marker);
    if (hero && locked) refuse(*hero);
}

bool exit_sides::spot_is_bad() const {
    // Every block's corner markers still stand when the first doors come, even those that are
    // about to go. A spot that has passed before is not given up for them.
    if (overlapping<parent_solid>() || (!on_saved_spot && overlapping<solid_edges>())) return true;
    if (time > 1 && time < accepted_time && (overlapping<upg_no_door>() || !is_backed(*this)))
        return true;
    return overlapping<door_blocker>() || overlapping<prize>() || overlapping<combat_trigger>() ||
           overlapping<button>();
}

bool exit_sides::is_entry(const map_player& marker) const {
    const bool hero_awaited = exists<player_spawn>();
    // A door that replaces one that a platform has pushed out must not snatch the hero away.
    if (game().entry_played && !hero_awaited) return false;
    const auto left_by = game().last_exit_pos;
    if (left_by && marker.there_is_room[opposite(*left_by)]) return side == opposite(*left_by);
    // With no side to come from, any door will do rather than none.
    return hero_awaited && !game().entry_played;
}

void exit_sides::bring_hero_in(const map_player& marker) {
    if (!is_entry(marker)) return;
    game().entry_played = true;
    if (!exists<player_exit_anim>() && !game().map_toggle) {
        // From a ceiling the body starts inside the block and drops out of it.
        const point from = side == side::up ? sill() + offset_toward(side, half_cell) : doorway();
        create<player_exit_anim>(from, depth).dir = side;
    }
    for (auto& spawn : all<player_spawn>()) spawn.move_to(doorway());
}

void exit_sides::update_readiness() {
    ready = game().room_time > earliest_opening && room_is_clear() && !locked;
}

void exit_sides::wait_for_confirm(const map_player& marker, player& hero) {
    if (!ready || !hero_may_act()) return;
    ++transition_time;
    const bool confirmed = hero.kconfirm || game().jump_press == jump_button::touched_at;
    if (!confirmed || transition_time <= wait_on_door || is_end_room() || hero.aiming() ||
        exists<player_exit_anim>() || !marker.is_home() || !marker.there_is_room[side])
        return;

    hero.is_exiting = hidden_while_leaving;
    game().last_exit_pred = side;
    exit_animation = 1;
    create<player_exit_anim>(hero.position(), hero.depth).dir = side;
}

void exit_sides::run_exit(map_player& marker) {
    if (exit_animation == 0 || !marker.there_is_room[side]) return;
    if (exit_animation == departure_bats_time) release_bats(180, door_poses[side].departure_bats);
    if (++exit_animation != transition_max_time) return;

    marker.hero_cell = marker.room_beside[side];
    go_to_room(marker.hero_cell->room_to_enter());
    marker.move_toward(side);
}

void exit_sides::update_lock(const map_player& marker) {
    if (marker.time <= 30 || !marker.is_home() || !marker.there_is_room[side]) return;
    const map_cell* beyond = marker.room_beside[side].get();
    if (!beyond || !beyond->room_ref || !is_big_boss_layout(*beyond->room_ref)) return;
    locked = game().bosses_defeated < game().bosses_to_defeat;
    sprite = locked ? spr_exit_side_big_boss : spr_exit_side_big_boss_free;
    image_speed = 1;
}

void exit_sides::refuse(const player& hero) const {
    if (!hero.kconfirm || !hero_may_act()) return;
    shake_screen();
    play_sound(snd_door_locked);
}

void exit_sides::on_draw() {
    // Spots that are still on trial would flicker along the wall.
    if (time < accepted_time) return;
    draw_self();
    const double upright = door_poses[side].angle;
    if (ready)
        draw_sprite(spr_door_indicator, custom_image_index / 7.0, sill(), {.angle = upright});
    if (locked)
        draw_sprite(lock_pips.at(game().bosses_to_defeat - 1), game().bosses_defeated, sill(),
                    {.angle = upright + 180});
}

void door_blocker::on_create() {
    sprite = spr_door_blocker;
    depth = -14999;
    visible = false;
}

void upg_no_door::on_create() {
    sprite = spr_door_blocker;
    visible = false;
}

} // namespace vantle
