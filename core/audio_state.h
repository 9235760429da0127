#pragma once

#include <optional>

#include "platform/platform.h"

namespace vantle {

/// The mixer's memory between frames.
struct audio_state {
    // The world's tracks; none before the first world is entered.
    std::optional<sound_id> music_main; ///< the layer for fights
    std::optional<sound_id> music_low;  ///< the layer for calm rooms
    std::optional<sound_id> music_miniboss;
    std::optional<sound_id> music_boss;

    int music_boss_time = 0;
    double music_pitch = 0.95; ///< the pitch outside slow bubbles
    double audio_pitch = 1;    ///< the pitch being approached
    double pitch_lerp = 1;     ///< the pitch being heard
    int fade_out_music = 0;    ///< frames left of the duck after a shard pickup
    double sfx_volume = 0;     ///< the effects group's gain
};

} // namespace vantle
