#pragma once

#include "platform/platform.h"

namespace vantle {

/// The portal that opens and closes around the hero as it arrives in a world.
struct world_enter : object<world_enter> {
    int time = 0;
    double radius = 80; ///< Of the dark curtain that closes on it in the castle.
    bool audio_was_played = false;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
