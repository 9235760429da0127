#pragma once

#include <chrono>

namespace vantle {

/// Keeps frames on the clock, whatever the display's refresh rate.
class frame_pacer {
public:
    using clock = std::chrono::steady_clock;

    explicit frame_pacer(clock::time_point start) : due_(start) {}

    /// When the next frame is due, the last one being meant to last `seconds`. A frame that ran a
    /// little late is made up for; after a real stall the lost time is let go.
    clock::time_point next_frame(clock::time_point now, double seconds) {
        due_ += std::chrono::round<clock::duration>(std::chrono::duration<double>{seconds});
        if (now - due_ > forgivable_delay) due_ = now;
        return due_;
    }

private:
    static constexpr std::chrono::milliseconds forgivable_delay{8};
    clock::time_point due_;
};

} // namespace vantle
