#pragma once

#include "platform/platform.h"

#include <optional>

namespace vantle {

enum class blood_type { ground, air, finish };

/// A splash of blood. The creator sets its `type` and angle.
struct death_animation : object<death_animation> {
    std::optional<blood_type> type;
    int time = 0;

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }

private:
    void choose_look(const instance& hero);
};

/// The slash across whatever was hit. The creator may turn it or change its sprite.
struct hit_effect : object<hit_effect> {
    void on_create() override;
    void on_frame() override;
    void on_animation_end() override;
};

} // namespace vantle
