#pragma once

#include "platform/platform.h"

namespace vantle {

/// One of the chain of six targets that teach jumping and throwing on the first run. The castle's
/// layout places the first; each, when broken, makes the next.
struct tutorial_orb : object<tutorial_orb> {
    int tut_id = 0;
    int moving = 0; ///< Frames for which the trail has been on its way here.

    void on_create() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_frame() override;

private:
    void draw_trail_nearer();
    bool stop_sword() const;
    void shatter();
};

/// A fading mark on the way from one orb to the next.
struct tutorial_orb_drag : object<tutorial_orb_drag> {
    void on_create() override;
    void on_frame() override;
};

/// The burst of a broken orb.
struct tutorial_orb_destroy : object<tutorial_orb_destroy> {
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

} // namespace vantle
