#pragma once

#include <memory>

namespace vantle {

/// The sound device. It only follows the game's own audio state.
class speakers {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<speakers> open() { return nullptr; }

    /// Starts, stops and tunes its sources to match the running voices and feeds the music
    /// streams. Call it after every frame, and every few hundredths of a second during a long one.
    void follow_game() {}
};

} // namespace vantle
