#pragma once

#include "platform/platform.h"

namespace vantle {

/// The throw probe: a step ahead of the hero along the aim. The sword starts here, unless this is
/// inside a block. The cursor renews it four times a second while the player aims.
struct knife_origin : object<knife_origin> {
    bool blocked = false;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
};

} // namespace vantle
