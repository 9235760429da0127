#pragma once

#include "platform/ids.h"

namespace vantle {

// All of this follows game time, so it reads the same with or without a sound device. Gain and
// pitch belong to the sound: they apply to its running plays and to later ones.

enum class audio_group { effects, music };

void play_sound(sound_id sound);
/// Sets the sound's pitch and plays it.
void play_sound(sound_id sound, double pitch);
void loop_sound(sound_id sound);
void stop_sound(sound_id sound);
void stop_all_sounds();
bool is_playing(sound_id sound);

/// Ramps evenly to `gain`. Asking again for the gain under way does not restart the ramp, and a
/// ramp of a millisecond or less is done at once.
void set_sound_gain(sound_id sound, double gain, double milliseconds = 0);
double sound_gain(sound_id sound);
void set_sound_pitch(sound_id sound, double pitch);
double sound_pitch(sound_id sound);

void set_group_gain(audio_group group, double gain, double milliseconds = 0);
double group_gain(audio_group group);

/// The group is ready when the next frame begins, and `on_async_load` then runs.
void load_audio_group(audio_group group);
bool audio_group_loaded(audio_group group);

} // namespace vantle
