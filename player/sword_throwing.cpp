#include "player/sword_throwing.h"

#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "player/knife.h"
#include "player/knife_get.h"
#include "player/knife_origin.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "player/slow_collider.h"
#include "player/touch_buttons.h"
#include "world/button.h"

namespace vantle {
namespace {

bool may_throw(const player& hero) {
    const auto& controller = game();
    return controller.throw_enabled && !controller.map_toggle && controller.room_time > 120 &&
           hero.idle_time > 10 && !exists<player_exit_anim>();
}

/// A throw arms no turn pulse. Each actor is poked instead, and acts when its poke runs out.
void spend_turn(player& hero) {
    hero.throwed_time = 6;
    for (auto& foe : all<enemy>()) {
        foe.walk_timer = 0;
        foe.timer[enemy::phase_timer] = 30;
        foe.timer[enemy::throw_timer] = 1;
    }
    for (auto& shot : all<bullet>()) {
        ++shot.turns_alive;
        shot.timer[bullet::turn_window] = 4;
    }
    for (auto& world_boss : all<big_boss>()) world_boss.knife_turn = 3;
    for (auto& bubble : all<slow_collider>()) bubble.timer[slow_collider::turn_timer] = 2;
    for (auto& miniboss : all<boss_object>()) miniboss.timer[boss_object::throw_poke] = 7;
    for (auto& plate : all<button>()) plate.timer[button::throw_timer] = 4;
}

/// Whether the glass sword is out of the hand, flying or lying in the room.
bool glass_sword_is_out() {
    for (const auto& flying : all<knife>())
        if (flying.type == sword_type::glass) return true;
    for (const auto& lying : all<knife_get>())
        if (lying.type == sword_type::glass) return true;
    return false;
}

void throw_sword(player& hero, point from, double depth) {
    const auto& controller = game();
    --hero.knifes;
    if (hero.is_turn == 1 && controller.throw_cost_turn) spend_turn(hero);

    auto& sword = create<knife>(from, depth);
    // The glass sword is always the last to leave the hand. Once it is out, the sword caught
    // back and thrown again is steel, or the glass sword's break would take both.
    if (hero.knifes == 0 && controller.glass_sword && !glass_sword_is_out())
        sword.type = sword_type::glass;
    if (controller.no_sword_jump > 0 && !controller.throw_cost_turn) hero.lay_landing_spots();
    hero.start_throw_pose();
}

} // namespace

void throw_sword_if_asked(player& hero, double depth) {
    const auto* probe = first<knife_origin>();
    const bool asked = game().gamepad_released_x || game().throw_press == throw_button::fires_at;
    if (!asked || !hero.aiming() || !probe || probe->blocked || !may_throw(hero)) return;

    hero.throwed_time_wait = 10;
    if (hero.knifes > 0) throw_sword(hero, probe->position(), depth);
}

} // namespace vantle
