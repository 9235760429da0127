#pragma once

#include "platform/platform.h"

namespace vantle {

struct player;

/// The hero's eyes, which follow the aim cursor in the poses that are drawn without any.
struct player_face : object<player_face> {
    void on_create() override;
    void on_frame_begin() override;
    void on_draw() override;

private:
    void sit_on(const player& hero, double look);
};

} // namespace vantle
