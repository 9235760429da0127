/*
 * Runs an offer from its hidden start until the hero takes it or it is cleared away. While there
 * is a hero, each frame sorts out clashing keys among the offers in the room, watches for a
 * confirming press, and refreshes the picture and text row. Taking works by destruction:
 * on_destroy gives the upgrade if the hero overlaps the offer, so take_when_confirmed only has to
 * destroy it. Offers write to one another's depth and upgrade_name, so a change to either affects
 * the whole group.
 */
#include "upgrades/upgrade_get.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "screens/pause_menu.h"
#include "screens/screenshake.h"
#include "upgrades/catalogue.h"
#include "upgrades/monolith_upg.h"
#include "upgrades/moon_stone_part.h"
#include "upgrades/pools.h"

namespace vantle {
namespace {

constexpr int turn_frame = 19;
constexpr int hidden_until = 80;
constexpr int grows_from = 90;
constexpr int grown_at = 120;
constexpr int wobble_period = 30;

constexpr double text_box_depth = -14999;
constexpr double flash_lead = 81;
/// Offers cleared away this early in a room were never shown to the player.
constexpr int unseen_until_room_time = 120;

bool confirmed_by_pad_or_touch(const player& hero) {
    const bool pressed = game().gamepad_b || game().throw_press == 1;
    // Rounding forgives a little drift of the stick: 0.4 counts as at rest, 0.6 does not.
    const bool stick_at_rest = rounded(hero.haxis) == 0 && rounded(hero.vaxis) == 0;
    return pressed && stick_at_rest && hero.idle_time > 15;
}

} // namespace

// An empty pool makes no offer. The key is set only after creation, so on_create cannot rely on
// it.
void make_offer(point at, double depth) {
    if (const auto key = draw_upgrade_key()) create<upgrade_get>(at, depth).upgrade_name = key;
}

void upgrade_get::on_create() {
    sprite = spr_upgrade_get;
    set_scale(0.1);
    depth_origin = depth;
    wobble_step = {pick({1, -1}), 0};
    bg_dir = random_real(0, 360);
    create<upgade_text_render>({x, y - 20}, text_box_depth).creator = this;
}

void upgrade_get::on_frame() {
    if (game().on_tutorial) destroy();
    appear();
    ++time;
    if (time % wobble_period == 0) wobble();
    // Frame 19 comes before the first wobble at frame 30, so the step is turned before it is first
    // used.
    if (time == turn_frame) lie_against_block();

    const auto* hero = first<player>();
    if (!hero) return;
    step_behind(*hero);
    settle_keys();
    take_when_confirmed(*hero);
    show_key();
}

void upgrade_get::appear() {
    visible = time > hidden_until;
    if (time > grown_at)
        set_scale(1);
    else if (time > grows_from && time < grown_at)
        set_scale(eased(xscale, 1, 0.1));
}

void upgrade_get::wobble() {
    move_by(wobble_step);
    wobble_step = -wobble_step;
}

// The right side is tried first, then left, floor and ceiling, so in a corner the side wall wins.
// Beside a wall the step stays sideways, and on a floor or ceiling it becomes vertical; either way
// the offer rocks towards and away from its block.
void upgrade_get::lie_against_block() {
    const auto block_toward = [this](point side) {
        return overlapping<parent_solid>(side * cell_size) != nullptr;
    };
    if (block_toward({1, 0})) {
        angle += 90;
    } else if (block_toward({-1, 0})) {
        angle += 270;
    } else if (const bool on_floor = block_toward({0, 1}); on_floor || block_toward({0, -1})) {
        if (!on_floor) angle = 180;
        wobble_step = {0, wobble_step.x};
    }
}

void upgrade_get::step_behind(const player& hero) {
    if (overlaps(hero)) {
        // Resetting every offer first leaves only the one now touched just behind the hero.
        for (auto& offer : all<upgrade_get>()) offer.depth = offer.depth_origin;
        depth = hero.depth + 1;
    } else if (current_room() == room_HUB_HUB) {
        depth = monolith_upg::offer_depth;
    }
}

/// A fresh draw may clash again; a later frame then settles it, long before the offers show.
void upgrade_get::settle_keys() {
    // This offer keeps its key and the others redraw. The test of upgrade_name keeps two empty
    // offers from counting as a clash.
    for (auto& other : all<upgrade_get>())
        if (&other != this && upgrade_name && other.upgrade_name == upgrade_name)
            other.upgrade_name = draw_upgrade_key();
    for (auto& offer : all<upgrade_get>())
        if (!offer.upgrade_name) offer.upgrade_name = draw_upgrade_key();
    // With the pool empty there is nothing to take, and the doors wait for every offer to go.
    if (!upgrade_name) destroy();
}

void upgrade_get::take_when_confirmed(const player& hero) {
    if (!overlaps(hero) || exists<pause_menu>()) return;
    const bool by_keyboard = game().control_type == control_scheme::mouse;
    if (by_keyboard ? !key_pressed(key::space) : !confirmed_by_pad_or_touch(hero)) return;

    if (!by_keyboard || !game().is_hub_room) destroy_all<upgrade_get>();
    shake_screen();
    play_sound(snd_heal);
    destroy();
}

void upgrade_get::show_key() {
    if (!upgrade_name) return;
    const auto& row = look_up(*upgrade_name);
    if (row.text_row == catalogue_row::no_text) return;
    image = row.image;
    desc_line = row.text_row;
    if (marked_new(*upgrade_name)) is_new = true;
}

void upgrade_get::on_destroy() {
    if (!upgrade_name) return;
    if (auto* hero = overlapping<player>()) {
        create<upgrade_caught>(position(), depth - flash_lead).angle = angle;
        take_upgrade(*upgrade_name);
        // A pad or touch confirm needs more than 15 idle frames and a shard more than 20, so after
        // this reset both must wait anew.
        hero->idle_time = 0;
        send_reward_motes(position(), hero);
    }
    if (game().room_time > unseen_until_room_time) mark_seen(*upgrade_name);
}

} // namespace vantle
