#pragma once

#include "platform/device/speakers.h"
#include "tests/support/world_test.h"

#include <vector>

namespace vantle {

/// A stretch of the game's output, or of what it ought to be: left and right in turn.
using recording = std::vector<float>;

struct mixed_track {
    sound_id track;
    double gain;
};

/// The real game, with the real mixer playing into memory.
struct listening_test : world_test {
    std::unique_ptr<speakers> output = speakers::open_loopback();

    /// Runs frames until that much real time has passed. The mixer is served once a frame only.
    recording listen(double seconds);

    /// Listens, and returns the share of the sound's power that those tracks do not explain when
    /// played in step from where the game believes them to be. 0 is a perfect match.
    double mismatch(const std::vector<mixed_track>& layers, double pitch = 1, double seconds = 0.1);
};

double peak(const recording& sound);

} // namespace vantle
