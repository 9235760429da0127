#include "screens/touch_target.h"

#include "player/touch_stick.h"

namespace vantle {

void touch_target::count_settled_touch() {
    const auto* finger = first<swipe_0>();
    if (finger && finger->title_touch_interval == 0) count_touch(overlaps(*finger));
}

} // namespace vantle
