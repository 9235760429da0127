#pragma once

#include "platform/platform.h"

namespace vantle {

/// Bursts out, hangs in the air for three seconds and then flies to a goal.
struct homing_particle : object<homing_particle> {
    int time_back = 0; ///< Starts at random, so that the particles set off one by one.
    int time_dest = 0; ///< Frames spent on the goal.

protected:
    void launch();
    /// One frame of the burst and the drift; true once they are over.
    bool drift();
    /// One frame of the return. The particle ends after `stay` frames of having `arrived`.
    void home_on(point goal, bool arrived, int stay);
};

/// A shred of the hero: it flies into the death portal, or back to where the hero fell.
struct player_dead_particles : object<player_dead_particles, homing_particle> {
    bool play_snd = false;
    int time_back_sound = 0;

    void on_create() override;
    void on_frame() override;
};

enum class particle_destination { player, meta_upgrade };

/// A spark that flies to the hero for a completed bonus, or to the shard of a solved puzzle.
struct player_meta_upgrade_part : object<player_meta_upgrade_part, homing_particle> {
    particle_destination destination_object = particle_destination::player;
    int play_sound_frame = 0;

    void on_create() override;
    void on_frame() override;

private:
    const instance* find_destination();
};

/// Makes `count` sparks in a tall band round (x, y), with the look that suits their destination.
void send_bonus_particles(int count, double x, double y, particle_destination destination);

} // namespace vantle
