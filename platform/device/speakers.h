#pragma once

#include <memory>
#include <vector>

namespace vantle {

/// The sound device. It only follows the game's own audio state, and needs a running engine.
class speakers {
public:
    /// Null when there is no sound device. A missing or damaged sound is a `fatal_error`.
    static std::unique_ptr<speakers> open();

    static constexpr int loopback_rate = 44100;
    /// A device that plays only into `render`, for tests.
    static std::unique_ptr<speakers> open_loopback();

    ~speakers();
    speakers(const speakers&) = delete;
    speakers& operator=(const speakers&) = delete;

    /// Starts, stops and tunes its sources to match the running voices and feeds the music
    /// streams. Call it after every frame, and every few hundredths of a second during a long one.
    void follow_game();

    /// The loopback device's next samples, left and right in turn.
    std::vector<float> render(double seconds);

private:
    class mixer;
    explicit speakers(std::unique_ptr<mixer> opened);

    std::unique_ptr<mixer> mixer_;
};

} // namespace vantle
