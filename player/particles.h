#pragma once

#include "platform/platform.h"

namespace vantle {

/// A shred of the hero: it flies into the death portal, or back to where the hero fell.
struct player_dead_particles : object<player_dead_particles> {};

enum class particle_destination { player, meta_upgrade };

/// A spark that flies to the hero for a completed bonus, or to the shard of a solved puzzle.
struct player_meta_upgrade_part : object<player_meta_upgrade_part> {
    particle_destination destination_object = particle_destination::player;
};

/// Makes `count` sparks in a tall band round (x, y), with the look that suits their destination.
void send_bonus_particles(int count, double x, double y, particle_destination destination);

} // namespace vantle
