#pragma once

#include "platform/platform.h"

namespace vantle {

/// The touch button over the small map: a tap opens or closes the big map.
struct map_mobile : object<map_mobile> {
    int refresh_press = 0;
    /// Frames for which the map hint has been shown.
    int tut_timer = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
