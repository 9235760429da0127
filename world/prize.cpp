/*
 * Pays for a puzzle room once all its buttons are down in the same frame and both the room and the
 * prize are old enough.
 */
#include "world/prize.h"

#include "assets.h"
#include "core/game_system.h"
#include "world/button.h"
#include "world/trial_reward.h"

namespace vantle {
namespace {

constexpr int popup_time = 180;

} // namespace

void prize::on_create() {
    sprite = spr_prize;
}

void prize::on_frame() {
    auto& g = game();
    if (++create_time == popup_time) ++g.puzzle_room_time;

    const int max_buttons = count<button>();
    // Without the zero test, a room with no buttons would pay, as 0 pressed equals 0 present.
    if (max_buttons == 0 || g.buttons_pressed != max_buttons || g.room_time <= earliest_reward ||
        create_time <= 150)
        return;
    for (auto& each : all<button>()) each.room_completed = true;
    pay_trial_reward(*this, achievement::puzzle_room);
    destroy();
}

} // namespace vantle
