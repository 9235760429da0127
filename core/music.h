#pragma once

namespace vantle {

/// Room start: takes the world's tracks and stops those that must not carry over.
void choose_room_music();

// Steps of the controller's frame. Each tests its own conditions.
void play_map_sounds();
void slow_title_music();
void mirror_effects_volume();
/// Sets both groups' volumes, mixes the music to what is happening and bends its pitch.
void mix_audio();

} // namespace vantle
