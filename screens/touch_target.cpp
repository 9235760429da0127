#include "screens/touch_target.h"

#include "core/game_system.h"
#include "player/touch_stick.h"
#include "screens/pause_menu.h"

namespace vantle {

bool touch_target::under_left_finger() const {
    return touch_held(0) && overlapping<swipe_0>();
}

void touch_target::count_settled_touch() {
    const auto* finger = first<swipe_0>();
    // The touch point may start its interval later in the frame than this runs.
    const bool just_down = game().left_swipe_time == 1 && !exists<pause_menu>();
    if (finger && finger->title_touch_interval == 0 && !just_down) count_touch(under_left_finger());
}

} // namespace vantle
