#pragma once

#include "tests/support/walled_box.h"

namespace vantle {

/// The hero alone in a box whose free cells have their centres at x 170 to 270, y 130 to 210.
struct arena_test : walled_box_test {
    static constexpr point floor_spot{210, 210};
    static constexpr point ceiling_spot{210, 130};
    static constexpr point left_wall_spot{170, 170};
    static constexpr point right_wall_spot{270, 170};

    arena_test() : walled_box_test({160, 120, 280, 220}, floor_spot) {}
};

} // namespace vantle
