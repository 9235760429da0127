/*
 * Counts how long a finger lies on the zone and, in the intro room, draws the skip prompt and
 * carries out the skip. on_frame keeps the count, and on_draw reads it.
 */
#include "screens/touch_to_start.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"

#include "screens/layout.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

namespace vantle {

void touch_to_start::on_create() {
    mask = spr_touch_to_start;
    depth = interface_depth;
}

void touch_to_start::on_frame() {
    count_touch(under_left_finger());
}

void touch_to_start::on_draw() {
    constexpr int skip_offered_after = 260;
    auto& g = game();
    if (current_room() != room_intro_intro) return;
    if (g.room_time <= skip_offered_after || g.intro_page >= g.intro_exit_page) return;

    places::skip_prompt.draw(get_string_coord(text_row::skip_prompt, 1));
    const bool keys = key_pressed(key::space) || key_pressed(key::enter);
    // Jumping to the exit page also withdraws the prompt, since the page check above returns from
    // then on.
    if (on_swipe >= 1 || g.gamepad_a || g.gamepad_b || keys) g.intro_page = g.intro_exit_page;
}

} // namespace vantle
