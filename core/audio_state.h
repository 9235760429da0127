#pragma once

#include "platform/ids.h"

namespace vantle {

/// The mixer's memory between frames.
struct audio_state {
    // The world's tracks; none before the first world is entered.
    sound_id music_main = sound_id::none; ///< The layer for fights.
    sound_id music_low = sound_id::none;  ///< The layer for calm rooms.
    sound_id music_miniboss = sound_id::none;
    sound_id music_boss = sound_id::none;

    int music_boss_time = 0;
    double music_pitch = 0.95; ///< The pitch outside slow bubbles.
    double audio_pitch = 1;    ///< The pitch being approached.
    double pitch_lerp = 1;     ///< The pitch being heard.
    int fade_out_music = 0;    ///< Frames left of the duck after a shard pickup.
    double sfx_volume = 0;     ///< The effects group's gain.

    bool audio_group_sfx_loaded = false;
    bool audio_group_music_loaded = false;
};

} // namespace vantle
