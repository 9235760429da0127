#pragma once

#include "upgrades/pickup.h"

namespace vantle {

/// A winged heart that gives back one hit point. Its picture flutters about; the place where it
/// is caught does not.
struct health : object<health, pickup> {
    int fly_time = 0; ///< Frames lived outside a bubble.
    point wander_target;
    point drawn_at;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void wander();
    void fade_away();
    void heal(player& hero);
};

enum class health_part_kind { health, block };

/// The word that rises from the hero after a heal or a parry.
struct health_part : object<health_part> {
    health_part_kind part = health_part_kind::health;
    int time = 0;

    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
