/*
 * Keeps a running account of which sounds play, at what gain and pitch, without touching a sound
 * device. Loading fills a table indexed by sound id; starting a sound appends a voice, and each
 * advance moves the ramps and voices on by game time and drops plays that have reached their end.
 * Lookups index the table unchecked, so the sounds must be loaded before an id is used.
 */
#include "platform/audio.h"

#include "platform/asset_lines.h"
#include "platform/lifecycle.h"
#include "platform/maths.h"
#include "platform/voices.h"

#include <array>
#include <vector>

namespace vantle {
namespace {

constexpr std::size_t most_voices = 96;
constexpr double lowest_pitch = 1.0 / 16;

// The rate has no sign; the direction comes from comparing value and target at each step.
struct ramp {
    double value = 1;
    double target = 1;
    double rate = 0; ///< Change a second.

    void set(double gain, double milliseconds) {
        gain = std::max(gain, 0.0);
        if (milliseconds <= 1) value = gain;
        // A fade from 1 to 0 over 500 milliseconds gets a rate of 1 * 1000 / 500 = 2 a second.
        // With the target unchanged the old rate stays, so a call repeated each frame cannot
        // stretch the fade.
        if (gain != target && milliseconds > 1) rate = std::abs(gain - value) * 1000 / milliseconds;
        target = gain;
    }
    void advance(double seconds) {
        if (value == target) return;
        const double step = rate * seconds;
        // The last step lands on the target itself, so the equality test above then ends the ramp.
        value = at_most(std::abs(target - value), step)
                    ? target
                    : value + std::copysign(step, target - value);
    }
};

struct sound_state {
    sound_info about;
    ramp gain;
    double pitch = 1;
};

enum class load_state { unloaded, loading, loaded };

struct group_state {
    ramp gain;
    load_state load = load_state::unloaded;
};

std::vector<sound_state> sounds;
std::array<group_state, 2> groups;
std::vector<voice> voices;
// Loading does not reset this, so a serial is not used again after a reload.
std::uint64_t last_voice = 0;

sound_state& state_of(sound_id sound) {
    return sounds[static_cast<std::size_t>(sound)];
}

group_state& state_of(audio_group group) {
    return groups[static_cast<std::size_t>(group)];
}

void start_voice(sound_id sound, bool looping) {
    if (sound == sound_id::none) return;
    // Voices are appended, so the first match is the oldest. Loops are spared until all 96 voices
    // are loops; then the oldest loop goes.
    if (voices.size() == most_voices) {
        const auto oldest_effect = std::ranges::find(voices, false, &voice::looping);
        voices.erase(oldest_effect != voices.end() ? oldest_effect : voices.begin());
    }
    voices.push_back({.serial = ++last_voice, .sound = sound, .looping = looping});
}

} // namespace

void detail::load_sounds() {
    // Entry 0 stays blank, so the first line of the index becomes sound 1 and the count leaves one
    // out.
    sounds.assign(1, {});
    groups = {};
    voices.clear();
    for (asset_lines index{"sounds.txt"}; index.next();) {
        sound_info& about = sounds.emplace_back().about;
        about.file = index.word();
        about.group = about.file.starts_with("music/") ? audio_group::music : audio_group::effects;
        about.seconds = index.number<double>();
        // Written as a negation so that NaN fails too. Looping divides by this length.
        if (!(about.seconds > 0)) index.fail("a sound has no length");
    }
}

void detail::advance_audio(double seconds) {
    for (sound_state& each : sounds) each.gain.advance(seconds);
    for (group_state& each : groups) each.gain.advance(seconds);
    for (voice& each : voices) {
        const sound_state& sound = state_of(each.sound);
        each.position += seconds * sound.pitch;
        // A loop of 2 seconds that reaches 2.4 goes on from 0.4, so no time is lost at the seam.
        // Wrapped loops stay below their length, and the erase below takes just the one-shot
        // plays.
        if (each.looping && each.position >= sound.about.seconds)
            each.position = std::fmod(each.position, sound.about.seconds);
    }
    std::erase_if(voices,
                  [](const voice& each) { return each.position >= info(each.sound).seconds; });
}

// True just once for each load, since the group leaves the loading state here.
bool detail::finish_audio_loads() {
    bool finished = false;
    for (group_state& each : groups) {
        if (each.load != load_state::loading) continue;
        each.load = load_state::loaded;
        finished = true;
    }
    return finished;
}

const sound_info& info(sound_id sound) {
    return state_of(sound).about;
}

int sound_count() {
    return static_cast<int>(sounds.size()) - 1;
}

// The view points into the list itself, so starting or stopping a sound can invalidate it.
std::span<const voice> running_voices() {
    return voices;
}

void play_sound(sound_id sound) {
    start_voice(sound, false);
}

void play_sound(sound_id sound, double pitch) {
    set_sound_pitch(sound, pitch);
    play_sound(sound);
}

void loop_sound(sound_id sound) {
    start_voice(sound, true);
}

void stop_sound(sound_id sound) {
    std::erase_if(voices, [sound](const voice& each) { return each.sound == sound; });
}

void stop_all_sounds() {
    voices.clear();
}

bool is_playing(sound_id sound) {
    return std::ranges::find(voices, sound, &voice::sound) != voices.end();
}

void set_sound_gain(sound_id sound, double gain, double milliseconds) {
    state_of(sound).gain.set(gain, milliseconds);
}

double sound_gain(sound_id sound) {
    return state_of(sound).gain.value;
}

void set_sound_pitch(sound_id sound, double pitch) {
    // The floor keeps positions moving forward; at a pitch of 0 a play would never end.
    state_of(sound).pitch = std::max(pitch, lowest_pitch);
}

double sound_pitch(sound_id sound) {
    return state_of(sound).pitch;
}

void set_group_gain(audio_group group, double gain, double milliseconds) {
    state_of(group).gain.set(gain, milliseconds);
}

double group_gain(audio_group group) {
    return state_of(group).gain.value;
}

void load_audio_group(audio_group group) {
    state_of(group).load = load_state::loading;
}

bool audio_group_loaded(audio_group group) {
    return state_of(group).load == load_state::loaded;
}

} // namespace vantle
