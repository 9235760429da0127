#pragma once

#include "platform/platform.h"

namespace vantle {

/// The puff of dust left by a jump.
struct jump : object<jump> {
    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

/// A grey afterimage of the hero in flight.
struct spin_ghost : object<spin_ghost> {
    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// Marks a landing for a few frames, so that decorations can react.
struct stomp_area : object<stomp_area> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// The spinning flash of a catch; portals and bosses use it too.
struct sword_caught : object<sword_caught> {
    double rot = 10;

    void on_create() override;
    void on_frame() override;
    void on_animation_end() override { destroy(); }
};

/// The streak where a sword sets off.
struct sword_throw : object<sword_throw> {
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// The figure that spins into being inside an arrival portal.
struct spin_enter : object<spin_enter> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// The unseen streak along a world boss's jump.
struct scarf : object<scarf> {
    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
