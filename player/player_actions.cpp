/*
 * Handles what the hero touches or asks for outside a fight's basic moves: doors, the pause menu,
 * offers, the slowing bubble and the two portals. Most methods test what overlaps the hero at its
 * current place and pass the result on through the shared game state or the object touched.
 * Casting spends slow_cooldown and makes a slow_collider, which feel_bubble then finds again and
 * turns into jump range and protection. The portal methods count frames and change the hero's
 * scale once the count is high enough.
 */
#include "player/player.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy_parent.h"
#include "player/slow_collider.h"
#include "player/touch_buttons.h"
#include "rooms/solid.h"
#include "screens/hud_hp.h"
#include "screens/pause_menu.h"
#include "upgrades/pickup.h"
#include "upgrades/upgrade_get.h"
#include "world/button.h"
#include "world/combat_trigger.h"
#include "world/exit_sides.h"
#include "world/world_enter.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

/// In front of the door, which itself comes forward when the hero stands on it.
constexpr int on_door_depth = 6;
constexpr int interact_hint_rest = 40;
constexpr int bubble_range_bonus = 100;

// Frames of spinning inside the world exit.
constexpr int exit_shrinks_after = 45;
constexpr int exit_closes_after = 70;

} // namespace

void player::note_door() {
    const auto* door = overlapping<exit_sides>();
    on_door = door != nullptr;
    depth = on_door ? on_door_depth : usual_depth;
    // Away from a door door_ready keeps its last value, so read it together with on_door.
    if (door) door_ready = door->ready;

    auto* hint = first<jump_button>();
    if (!hint) return;
    // With enemies about, the count on a door holds: it neither grows nor goes back to 0.
    if (on_door && !exists<enemy_parent>()) ++hint->door_timer;
    // In the castle the tutorial works this hint.
    if (!on_door && current_room() != room_HUB_HUB) hint->door_timer = 0;
}

void player::open_pause_menu_if_asked() const {
    const auto& controller = game();
    // World 0 has nothing to generate, so it does not count as loading.
    const bool loading = controller.world > 0 && !controller.world_generated;
    if (kmenu && !controller.map_toggle && controller.room_time > 120 && !loading)
        open_pause_menu();
}

void player::show_interact_hint() const {
    auto* hint = first<slow_button>();
    if (!hint) return;
    const bool settled = idle_time > interact_hint_rest;
    if (exists<combat_trigger>()) hint->to_get_sprite = settled && overlapping<combat_trigger>();
    // This comes second, so in an upgrade room or the hub it overrides what a combat trigger just
    // set.
    if (game().is_upgrade_room || current_room() == room_HUB_HUB)
        hint->to_get_sprite = settled && overlapping<upgrade_get>();
}

void player::cast_bubble_if_asked() const {
    auto& controller = game();
    if (!slow_input_given() || controller.gamestate != game_state::playing ||
        controller.is_upgrade_room || controller.map_toggle || !controller.slow_enabled)
        return;

    // Charge is tested before use, so the notice appears even where a bubble would have no use. A
    // charge exactly equal to the price is enough and leaves 0.
    if (controller.slow_cooldown < hero_state::charge_per_bubble) {
        hud_show_not_enough_charge();
    } else if (has_use_for_bubble()) {
        controller.slow = true;
        controller.slow_cooldown -= hero_state::charge_per_bubble;
        create<slow_collider>(position());
    }
}

/// The same press takes an offer or a door and starts a combat wave; those must not cost a bubble.
bool player::has_use_for_bubble() const {
    // The order decides mixed cases: an offer refuses the bubble even with enemies about, while
    // enemies or bullets allow it even on a door or trigger.
    if (overlapping<upgrade_get>()) return false;
    if (exists<enemy_parent>() || exists<bullet>()) return true;
    if (overlapping<exit_sides>() || overlapping<combat_trigger>()) return false;
    return exists<button>() || exists<pickup>();
}

void player::feel_bubble() {
    auto& controller = game();
    is_on_buble = overlapping<slow_collider>() != nullptr;
    // The range bonus outlasts a step out of the bubble and ends when no bubble is left in the
    // room.
    if (!exists<slow_collider>()) controller.jump_max_slow_dist = 0;
    if (!is_on_buble) return;
    controller.jump_max_slow_dist = controller.jump_max_slow ? bubble_range_bonus : 0;
    if (controller.invincible_on_slow) iframe = 3;
}

void player::spin_into_world_exit() {
    auto* portal = first<world_exit>();
    if (!portal) return;
    const bool spinning_inside = overlaps(*portal) && sprite == spr_player_spin_no_sword;
    // The frames must be consecutive: a single one outside the portal, or in another sprite,
    // starts the count again.
    world_exit_time = spinning_inside ? world_exit_time + 1 : 0;

    if (world_exit_time > exit_shrinks_after) {
        ease(c_image_xscale, 0.06, 0.1);
        ease(c_image_yscale, 0.06, 0.1);
    }
    // Shrinking starts at a count of 46 and the transition at 71. The test for 0 keeps a
    // transition that is already under way from being set back to 1.
    if (world_exit_time > exit_closes_after && portal->transition_time == 0)
        portal->transition_time = 1;
}

void player::spin_in_arrival_portal() {
    // A solid 5 below the hero ends the spin, so the count stops where it is once there is ground
    // underfoot.
    if (!overlapping<world_enter>() || overlapping<solid>({0, 5})) return;
    sprite = spr_player_spin;
    if (++world_enter_time > 120) {
        ease(c_image_xscale, 1, 0.1);
        ease(c_image_yscale, 1, 0.1);
    }
}

} // namespace vantle
