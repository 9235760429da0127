#pragma once

#include "platform/platform.h"

namespace vantle {

/// A streak thrown out of the arrival portal.
struct w_enter_part : object<w_enter_part> {
    void on_create() override;
    void on_frame() override;
};

/// A streak drawn into the exit portal.
struct w_exit_part : object<w_exit_part> {
    void on_create() override;
    void on_frame() override;
};

/// One ray of the burst with which a portal shuts.
struct world_exit_end_part : object<world_exit_end_part> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// Four rays at right angles around a closing portal, the first at `first_angle`.
void burst_portal(double x, double y, double first_angle);

} // namespace vantle
