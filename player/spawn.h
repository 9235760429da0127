#pragma once

#include "platform/platform.h"

namespace vantle {

/// Makes the hero a few frames after the entry door has moved this marker onto itself.
struct player_spawn : object<player_spawn> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// Falls until it meets a block and makes the hero there, in rooms reached without a door.
struct player_dive : object<player_dive> {
    double vspplus = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
