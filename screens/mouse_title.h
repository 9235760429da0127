#pragma once

#include "platform/platform.h"

namespace vantle {

/// The game's own mouse pointer, for builds that are not laid out for fingers.
struct mouse_title : object<mouse_title> {
    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
};

} // namespace vantle
