#include "player/player.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "player/hook_next.h"
#include "player/joystick_point_float.h"
#include "player/knife.h"
#include "player/player_hook.h"
#include "player/player_shoot_point.h"
#include "player/slow_collider.h"
#include "player/turns.h"
#include "rooms/solid.h"
#include "screens/pause_menu.h"
#include "upgrades/pickup.h"
#include "world/button.h"
#include "world/combat_trigger.h"
#include "world/map_player.h"
#include "world/prize.h"

namespace vantle {
namespace {

// What the hero does as its rest count passes each value. These are tested before the count
// rises, so they come a frame after it reached them...
constexpr int enemies_rest = 1;
constexpr int iframe_rest = 10;
constexpr int jump_beam_rest = 12;
// ...and these, like the new turn, as it rises.
constexpr int ghost_swords_rest = 2;
constexpr int landing_spots_rest = 6;

/// How often a resting hero makes sure that it has somewhere to go.
constexpr int stranded_rest = 40;

constexpr int ghost_swords_combo = 5;
constexpr int cursed_range_bonus = 100;
constexpr double charge_recovery_reach = 60;

/// The count stands still behind a menu, and must not pass the same milestone over and over.
bool rest_is_held() {
    return game().map_toggle || exists<pause_menu>();
}

bool is_stranded(const player& hero) {
    return hero.idle_time > 0 && hero.idle_time % stranded_rest == 0 && !exists<hook_next>() &&
           !exists<player_hook>();
}

} // namespace

void player::pass_rest_milestones() {
    if (idle_time < 1) destroy_all<mouse_will_collide>();
    if (rest_is_held()) return;

    if (idle_time == jump_beam_rest) prepare_next_move();
    if (idle_time == iframe_rest && !is_on_buble) count_down(iframe);
    if (idle_time == enemies_rest) {
        call_enemies();
        lay_aim_points(position());
    }
}

void player::prepare_next_move() const {
    auto& controller = game();
    destroy_all<mouse_will_collide>();
    create<mouse_will_collide>(position(), depth);
    if (controller.curse_do_or_die) controller.curse_parry_damage = one_in(2);
    controller.enemies_slashed = 0;
}

void player::call_enemies() {
    if (enemies_created || !exists<map_player>()) return;
    enemies_created = true;
    if (!exists<puzzle_room_marker>() && !exists<combat_trigger>() && !current_room_resolved())
        lay_spawner_lattice();
}

void player::advance_rest() {
    const auto& controller = game();
    if (sprite == spr_player_spin) land_direction.reset();

    const bool resting = !jumping && !rest_is_held() && cling();
    if (resting) ++idle_time;
    const auto reached = [&](int count) { return resting && idle_time == count; };

    if (reached(new_turn_rest)) begin_new_turn();
    if (reached(ghost_swords_rest) && controller.combo_land_sword &&
        controller.combo_counter >= ghost_swords_combo)
        release_ghost_swords(3, 55);
    update_jump_range();
    if (reached(landing_spots_rest)) lay_landing_spots();
    if (resting && is_stranded(*this)) lay_last_resort_spots(*this);
    renew_spots_after_action();
}

void player::begin_new_turn() {
    is_turn = two_moves_rule() && is_turn == 1 ? 2 : 1;
    if (is_turn == 1) {
        for (auto& foe : all<enemy>()) {
            foe.walk_timer = 0;
            ++foe.wake_up;
        }
    }
    for (auto& orb : all<pickup>()) orb.timer[pickup::turn_timer] = 5;
}

void player::update_jump_range() {
    const auto& controller = game();
    max_hook_distance = controller.max_hook_distance + controller.jump_range +
                        controller.combo_jump_distance_get + controller.jump_max_slow_dist;
    if (controller.curse_max_jump_less) max_hook_distance += cursed_range_bonus;
    if (knifes == 0) max_hook_distance += controller.no_sword_jump;
}

/// A throw or a bubble can lengthen the jump, so each is followed by more spots.
void player::renew_spots_after_action() {
    slowed_time = exists<slow_collider>() ? slowed_time + 1 : 0;
    count_down(throwed_time);
    if (throwed_time == 1 || slowed_time == 2) lay_landing_spots();
}

void player::lay_landing_spots() const {
    const double range = max_hook_distance;
    for (double across = -range; across <= range + cell_size / 2; across += cell_size)
        for (double down = -range; down <= range; down += cell_size)
            create<hook_next>({x + across, y + down}, depth);
}

void player::recover_charge() const {
    auto& controller = game();
    if (timer[turn_pulse] != 0 || !controller.move_slow_recovery) return;
    const auto* foe = nearest<enemy_parent>(position());
    if (foe && distance_to(foe->position()) < charge_recovery_reach)
        controller.slow_cooldown += controller.move_slow_recovery_double ? 0.5 : 0.25;
}

} // namespace vantle
