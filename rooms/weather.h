#pragma once

#include "platform/platform.h"

namespace vantle {

/// A slow cloud that crosses the rooms of the second climb.
struct clouds : object<clouds> {
    double hsp = 0;

    void on_create() override;
    void on_frame() override;
};

/// A drop of the title screen's rain. The larger it is, the nearer and faster.
struct raindrop : object<raindrop> {
    void on_create() override;
    void on_frame() override;
};

/// A leaf, mote or spark that hangs almost still, hurries when the hero lands, and fades.
struct scenary_part : object<scenary_part> {
    double hsp = 0;
    double vsp = 0;

    void on_create() override;
    void on_frame() override;
    void on_outside_room() override;
};

} // namespace vantle
