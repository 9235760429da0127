#pragma once

#include <cstdint>

namespace vantle {

inline constexpr int normal_frame_rate = 60;

/// Frames a second. A frame lasts as long as the rate at its end says.
int frame_rate();
void set_frame_rate(int frames_a_second);

/// Lets the next frame follow this one without waiting for the clock. Ask again every frame.
void hurry_frame();

/// Frames run since the program started.
std::int64_t frame_number();

// Both take effect when the frame is over.
void restart_game(); ///< Discards every instance, persistent or not, and starts again.
void end_game();

} // namespace vantle
