#pragma once

#include "platform/platform.h"

namespace vantle {

/// The ring that bursts from the hero when a shield hurts it under the retribution upgrade.
struct retribution_bubble : object<retribution_bubble> {
    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// A short-lived zone round the hero that deflects every bullet touching it.
struct parry_2 : object<parry_2> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
