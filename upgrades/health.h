#pragma once

#include "upgrades/pickup.h"

namespace vantle {

/// A winged heart that gives back one hit point.
struct health : object<health, pickup> {
    int fly_time = 0;
};

enum class health_part_kind { health, block };

/// The word that rises from the hero after a heal or a parry.
struct health_part : object<health_part> {
    health_part_kind part = health_part_kind::health;
    int time = 0;
};

} // namespace vantle
