#pragma once

#include "platform/platform.h"

namespace vantle {

/// The pedestal of a combat room: it calls a wave of enemies and pays when they are beaten.
struct combat_trigger : object<combat_trigger> {
    void on_create() override;
    void on_frame() override;
    void on_draw() override;

    bool wave_started() const { return !visible; }

private:
    void pay();
    void start_when_asked();
};

} // namespace vantle
