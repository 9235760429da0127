#pragma once

#include "platform/platform.h"

namespace vantle {

/// An unseen zone in which decorations may grow. Its image and mirroring give its shape.
struct mid_asset_blocker : object<mid_asset_blocker> {
    void on_create() override;
};

/// A cell that might grow a decoration. It tests its place for four frames, then goes.
struct asset_spawner : object<asset_spawner> {
    int time = 0;

    void on_create() override;
    void on_frame() override;

private:
    bool suits_a_decoration() const;
    double surface_angle() const;
};

/// A small decoration on a surface, which reacts when the hero lands close by.
struct mid_assets : object<mid_assets> {
    static constexpr int reaction_timer = 0;

    double fixed_image_angle = 0;
    int time = 0;
    double hsp = 0;
    double vsp = 0;

    void on_create() override;
    void on_frame() override;

private:
    bool at_rest() const { return timer[reaction_timer] == -1; }
    bool reacting() const { return timer[reaction_timer] > 0; }
    void hop();
    void wiggle();
    void settle_into_surface();
    void spin();
    void scatter();
};

/// A candle. It keeps off the corners of blocks.
struct vela : object<vela> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// A stained-glass window whose eye follows the hero.
struct glass : object<glass> {
    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
