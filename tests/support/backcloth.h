#pragma once

#include "platform/platform.h"
#include "screens/layout.h"

namespace vantle {

/// A sheet of one colour across the room. Put behind a thing, it shows what the thing lets
/// through, and sets it apart from the room's own colours.
struct backcloth : object<backcloth> {
    colour fill = black;
    void on_draw() override { fill_rect(whole_room, fill, 1); }
};

} // namespace vantle
