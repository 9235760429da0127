#pragma once

#include "rooms/solid.h"
#include "screens/logo.h"
#include "tests/support/game_test.h"

namespace vantle {

/// An empty room to build in: the logo's, without the logo that would leave it.
struct stage_test : game_test {
    stage_test() { destroy_all<logo>(); }

    template <class Block = solid>
    Block& block(double x, double y, double width = 1, double height = 1) {
        return place<Block>({.at = {x, y}, .xscale = width, .yscale = height});
    }
};

} // namespace vantle
