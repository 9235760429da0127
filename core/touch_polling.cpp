#include "core/touch_polling.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/touch_buttons.h"
#include "player/touch_stick.h"
#include "screens/menu.h"
#include "screens/pause_menu.h"
#include "world/map_mobile.h"

namespace vantle {
namespace {

constexpr point screen_to_room{16, 9};
constexpr double button_side = 280; ///< From this x on, a lone finger presses buttons.
constexpr int tap_frame = 2;        ///< The frame of a touch in which it presses.

// The share of the way to the finger that the left touch point covers in a frame.
constexpr double follow_at_once = 1;
constexpr double follow_in_menu = 0.95;
constexpr double follow_in_play = 0.8;

point finger(int touch) {
    return touch_position(touch) + screen_to_room;
}

template <class TouchPoint>
void follow(point target, double fraction) {
    if (auto* touch_point = first<TouchPoint>())
        touch_point->ease_to(target, fraction);
    else
        create<TouchPoint>(target, controller_depth);
}

/// A mouse has no second hand, so it works the stick all over the screen. Only a click that begins
/// on a button is a press.
bool mouse_works_the_stick(point at) {
    if (game().left_swipe_time > 1) return game().right_swipe_time == 0;
    const auto* control = at_point<touch_button>(at);
    return !(control && control->shown) && !at_point<map_mobile>(at) && !at_point<menu>(at);
}

void follow_first_touch() {
    auto& g = game();
    ++g.left_swipe_time;
    const point at = finger(0);
    const bool by_mouse = first_touch_is_mouse();
    if (current_room() == room_title)
        follow<swipe_0>(at, follow_at_once);
    else if (exists<pause_menu>())
        follow<swipe_0>(at, follow_in_menu);
    else if (by_mouse ? mouse_works_the_stick(at) : at.x < button_side)
        // If the stick's base fell short of the pointer, every drag would aim askew.
        follow<swipe_0>(at, by_mouse ? follow_at_once : follow_in_play);
    else if (++g.right_swipe_time == tap_frame)
        follow<swipe_1>(at, follow_at_once);
}

void release_first_touch() {
    auto& g = game();
    g.left_swipe_time = 0;
    g.right_swipe_time = 0;
    auto* touch_point = first<swipe_0>();
    const auto* stick = first<mobile_stick>();
    if (touch_point && stick) touch_point->move_to(stick->position());
}

} // namespace

bool first_touch_is_mouse() {
    // The touch of a very short click lasts a frame longer than its button.
    return mouse_held(mouse_button::left) || mouse_released(mouse_button::left);
}

void poll_touches() {
    if (current_room() != room_logo) {
        if (touch_held(0))
            follow_first_touch();
        else
            release_first_touch();
    }
    if (touch_held(1)) follow<swipe_1>(finger(1), follow_at_once);
}

} // namespace vantle
