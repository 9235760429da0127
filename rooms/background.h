#pragma once

#include "platform/platform.h"

#include <array>
#include <optional>

namespace vantle {

/// The picture behind a room, chosen by the world and varied by the room's map cell.
struct background : object<background> {
    struct wire {
        double left = 0;
        double right = 0;
        double y = 0;
    };
    struct easter_egg {
        sprite_id sprite = sprite_id::none;
        point at;
    };

    /// Strung across the fifth world's rooms.
    std::array<wire, 3> wires;
    std::optional<easter_egg> egg;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// A strip of far masonry that a room stretches behind its blocks.
struct layer_stretch : object<layer_stretch> {
    void on_create() override;
};

/// A tree between the first world's backdrop and its blocks. Its maker chooses the art.
struct in_between_scenary : object<in_between_scenary> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// A wall backdrop that is gone before its room is first drawn.
struct walls : object<walls> {
    void on_frame() override;
};

} // namespace vantle
