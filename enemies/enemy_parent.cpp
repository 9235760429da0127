/*
 * Judges whether a block shields the aim point from the hero and shows the lock of the aim assist.
 * judge_aim_point has to run first, because lock_holding_here reads the can_be_knifed it stores.
 */
#include "enemies/enemy_parent.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/control_target.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {

void enemy_parent::judge_aim_point(const player& hero) {
    can_be_knifed = !on_line<parent_solid>({x + xx, y + yy}, hero.position());
    // A direction of 170 gives 10, and so does 190.
    player_dirtome = std::abs(hero.direction_to(*this) - 180);
}

const control_target* enemy_parent::lock_holding_here() const {
    const auto& run = game();
    const auto* hero = first<player>();
    if (!hero || hero->knifes == 0 || !can_be_knifed) return nullptr;
    if (!run.gamepad_hold_x || !run.aim_assist_toggle) return nullptr;
    return overlapping<control_target>();
}

void enemy_parent::draw_lock_mark() const {
    draw_sprite(spr_auto_aim, 0, position(), {.angle = static_cast<double>(game().room_time)});
}

} // namespace vantle
