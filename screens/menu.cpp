/*
 * Turns touch, the escape key and the pad's start button into a request for the pause menu, and
 * slides the button in on the title.
 */
#include "screens/menu.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/touch_stick.h"
#include "screens/pause_menu.h"

namespace vantle {

void menu::on_create() {
    sprite = spr_menu;
    timer[wait_timer] = random_real(240, 290);
}

void menu::on_frame() {
    constexpr double x_target = 32;
    if (current_room() == room_title) {
        if (timer[wait_timer] < 1) ease(x, x_target, 0.1);
        count_touch(under_left_finger());
    } else {
        count_touch(overlapping<swipe_1>());
    }
    // Repeated requests do no harm, because open_pause_menu refuses while a menu exists.
    if (key_pressed(key::escape) || game().gamepad_start || tapped()) open_pause_menu();
}

} // namespace vantle
