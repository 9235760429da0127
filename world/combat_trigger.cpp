/*
 * A pedestal that fades in, starts a wave when a hero on it gives the slow input, then waits
 * unseen until the enemies are gone, pays and destroys itself. Whether the wave has started is
 * read from visible, so hiding the pedestal for another reason would count as a start.
 */
#include "world/combat_trigger.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "player/touch_buttons.h"
#include "upgrades/meta_upgrade.h"
#include "upgrades/moon_stone_part.h"
#include "world/map_player.h"
#include "world/trial_reward.h"

namespace vantle {
namespace {

/// It stays unseen until the map has settled and can tell whether the room was won before.
constexpr int appearing_time = 50;

} // namespace

void combat_trigger::on_create() {
    sprite = spr_combat_trigger;
    angle = 0;
    alpha = 0;
}

void combat_trigger::on_frame() {
    const auto& g = game();
    if (g.room_time < appearing_time) return;
    // Asked only in frames 50 to 59 of the room, before the pedestal has had time to show: a room
    // won earlier loses its trigger here.
    if (g.room_time < appearing_time + 10 && current_room_resolved()) {
        destroy();
        return;
    }
    ease(alpha, 1, 0.1);
    // Enemies still to be created count as well, or a gap between two arrivals would pay early.
    if (wave_started() && g.combat_enemies_to_create == 0 && g.room_time > earliest_reward &&
        !exists<enemy>())
        pay();
    else
        start_when_asked();
}

void combat_trigger::pay() {
    pay_trial_reward(*this, achievement::combat_room);
    send_reward_motes(position(), first<meta_upgrade>());
    for (auto& marker : all<map_player>())
        if (marker.hero_cell) marker.hero_cell->status = cell_status::resolved;
    destroy();
}

void combat_trigger::start_when_asked() {
    auto& g = game();
    auto* hero = overlapping<player>();
    if (!hero || !slow_input_given()) return;
    // The first enemies are called when the rest count next reaches 25.
    hero->idle_time = 1;
    visible = false;
    send_reward_motes(position(), furthest<enemy>(position()));
    ++g.puzzle_room_time;
}

void combat_trigger::on_draw() {
    draw_self();
    if (auto* interact = first<slow_button>(); interact && overlapping<player>())
        ++interact->to_get_sprite;
}

} // namespace vantle
