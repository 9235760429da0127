#pragma once

#include "platform/platform.h"

namespace vantle {

/// The rooms read better evenly lit, so the lighting pass is off and its lights go unseen.
inline constexpr bool lighting_enabled = false;

/// Darkens the room except where lights have shone since the last call.
void draw_lighting();

/// Punches a flickering hole into the darkness; its diameter lies between the two sizes.
void circle_of_light(double max_size, double min_size, point centre);

/// A light that closes in on the hero when a room starts.
struct surface_refresher : object<surface_refresher> {
    double radius = 1300;

    void on_frame() override;
};

/// A slowly breathing light.
struct light_test : object<light_test> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
