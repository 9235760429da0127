#pragma once

#include "platform/platform.h"

namespace vantle {

/// A floor spike that rises two turns after the hero has rested on it. It hurts nobody, and only a
/// room can place one.
struct spike : object<spike> {
    bool pushed = false;
    int turn = 0;
    int time = 0;

    void on_create() override;
    void on_frame() override;

private:
    void settle();
};

} // namespace vantle
