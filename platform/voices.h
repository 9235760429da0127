#pragma once

// What a sound device needs to follow the game's audio.

#include "platform/audio.h"

#include <cstdint>
#include <span>
#include <string>

namespace vantle {

struct sound_info {
    std::string file; ///< Under the assets folder.
    audio_group group = audio_group::effects;
    double seconds = 0;
};

const sound_info& info(sound_id sound);
int sound_count(); ///< Sounds are numbered from 1 to this.

/// One running play of a sound.
struct voice {
    std::uint64_t serial = 0; ///< Never reused.
    sound_id sound = sound_id::none;
    bool looping = false;
    double position = 0; ///< Seconds into the sound, by game time.
};

/// Oldest first.
std::span<const voice> running_voices();

} // namespace vantle
