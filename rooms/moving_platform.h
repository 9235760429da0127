#pragma once

#include "rooms/solid.h"
#include "rooms/solid_edges.h"

#include <array>

namespace vantle {

/// A block that moves one cell up or down on every turn, with whoever clings to it.
struct moving_platform : object<moving_platform, solid> {
    static constexpr int step_timer = 0;

    side dir = side::up;
    std::array<handle<solid_edges>, 4> edges;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;

private:
    bool moving() const { return timer[step_timer] > 1; }
    point stride() const;
    void send_probes();
    void keep_corner_markers();
    void carry_hero();
    void carry_one_enemy();
    void turn_at(side end);
};

/// A platform's unseen probe: it runs up or down the shaft and rests on the last free cell.
struct mov_endpoint : object<mov_endpoint> {
    side dir = side::up;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
