/*
 * Plays the game's running voices through OpenAL. Each `follow_game` compares the voices with the
 * sources kept under their serial numbers: it drops those whose voice is gone, makes the missing
 * ones, refills the music streams, then tunes all and starts the new ones together. Effects are
 * decoded whole into buffers shared by their sources, while each piece of music has its own file
 * and ring of buffers. The calls rely on the context that `mixer::open` made current.
 */
#include "platform/device/speakers.h"

#include "platform/device/ogg_file.h"
#include "platform/files.h"
#include "platform/maths.h"
#include "platform/system.h"
#include "platform/voices.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <map>

namespace vantle {
namespace {

// Music keeps this much decoded ahead, enough to ride out a stall of over a second.
constexpr int stream_buffers = 12;
// Twelve buffers of an eighth of a second hold 1.5 seconds; at 48000 Hz each is 6000 frames.
constexpr double stream_buffer_seconds = 0.125;

/// False at the end of the file.
bool fill_buffer(ALuint buffer, ogg_file& file, double seconds, bool looping) {
    const auto samples = file.read(seconds, looping);
    if (samples.empty()) return false;
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                 file.rate());
    return true;
}

/// The device's side of one voice: a whole effect, or a stream of music.
class source {
public:
    source(const voice& played, ALuint effect) : looping_(played.looping) {
        alGenSources(1, &name_);
        // Sends a stereo file's channels straight to the matching outputs, with no virtual speaker
        // placement in between.
        alSourcei(name_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // OpenAL never gives a real buffer the name 0, so it serves here as the sign for music.
        if (effect != 0) {
            alSourcei(name_, AL_BUFFER, static_cast<ALint>(effect));
            alSourcei(name_, AL_LOOPING, played.looping);
        } else {
            stream_ = std::make_unique<ogg_file>(asset_path(info(played.sound).file));
            alGenBuffers(stream_buffers, buffers_.data());
            cue(played.position);
        }
    }
    ~source() {
        alSourceStop(name_);
        // The source goes first, because OpenAL refuses to delete a buffer that a source still
        // holds.
        alDeleteSources(1, &name_);
        if (stream_) alDeleteBuffers(stream_buffers, buffers_.data());
    }
    source(const source&) = delete;
    source& operator=(const source&) = delete;

    ALuint name() const { return name_; }
    bool is_looping_stream() const { return stream_ && looping_; }
    // A looping stream stops by itself only when its whole queue has played out before a refill. A
    // stream that does not loop also stops at its natural end, so it is left out.
    bool has_run_dry() const { return is_looping_stream() && get(AL_SOURCE_STATE) == AL_STOPPED; }

    void tune(sound_id sound) const {
        const double gain = sound_gain(sound) * group_gain(info(sound).group);
        alSourcef(name_, AL_GAIN, static_cast<float>(gain));
        alSourcef(name_, AL_PITCH, static_cast<float>(sound_pitch(sound)));
    }

    /// Makes the stream ready to play from `seconds`.
    void cue(double seconds) {
        // Setting buffer 0 detaches the whole queue, which OpenAL allows only on a source that is
        // neither playing nor paused, hence the stop first. All the buffers are then free to be
        // filled again.
        alSourceStop(name_);
        alSourcei(name_, AL_BUFFER, 0);
        stream_->seek(seconds);
        for (const ALuint buffer : buffers_) queue(buffer);
    }

    void refill() {
        if (!stream_) return;
        // Played buffers come off the front and rejoin at the back, so the music keeps its order.
        // At the end of a stream that does not loop, `queue` leaves the buffer out, and it waits
        // in `buffers_` to be deleted.
        for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(name_, 1, &buffer);
            queue(buffer);
        }
    }

private:
    ALint get(ALenum what) const {
        ALint value = 0;
        alGetSourcei(name_, what, &value);
        return value;
    }
    void queue(ALuint buffer) {
        if (fill_buffer(buffer, *stream_, stream_buffer_seconds, looping_))
            alSourceQueueBuffers(name_, 1, &buffer);
    }

    ALuint name_ = 0;
    bool looping_;
    std::unique_ptr<ogg_file> stream_;
    std::array<ALuint, stream_buffers> buffers_{};
};

/// Opening reads only a file's head and tail, which is enough to catch a missing or cut one.
void check_sound_files() {
    constexpr double slack = 0.01;
    for (int number = 1; number <= sound_count(); ++number) {
        const sound_info& sound = info(static_cast<sound_id>(number));
        if (std::abs(ogg_file{asset_path(sound.file)}.seconds() - sound.seconds) > slack)
            throw fatal_error("damaged asset " + asset_path(sound.file).string());
    }
}

/// On a machine without a sound card the drivers fill the terminal with complaints as they are
/// tried. Whoever sets ALSOFT_LOGLEVEL wants to read them.
ALCdevice* open_default_device() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    // The copy keeps the real stderr reachable while the driver search writes to /dev/null. If no
    // copy could be made, stderr is not redirected, since it could not be put back.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

} // namespace

class speakers::mixer {
public:
    /// Takes the device over; null if it cannot be used.
    static std::unique_ptr<mixer> open(ALCdevice* device, std::vector<ALCint> settings) {
        if (!device) return nullptr;
        // The limiter keeps a pile of explosions from clipping.
        settings.insert(settings.end(),
                        {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        ALCcontext* context = alcCreateContext(device, settings.data());
        if (context && alcMakeContextCurrent(context))
            return std::make_unique<mixer>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~mixer() {
        // Sources are destroyed while their context is still current and before the effect buffers
        // they hold; the context then goes before its device.
        sources_.clear();
        for (const auto& [sound, buffer] : effects_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    mixer(const mixer&) = delete;
    mixer& operator=(const mixer&) = delete;

    ALCdevice* device() const { return device_; }

    void follow_game() {
        const auto voices = running_voices();
        std::erase_if(sources_, [voices](const auto& entry) {
            return std::ranges::find(voices, entry.first, &voice::serial) == voices.end();
        });
        // If one layer of the music ran dry, all go back to game time together.
        const bool starved = std::ranges::any_of(
            sources_, [](const auto& entry) { return entry.second.has_run_dry(); });

        std::vector<ALuint> starting;
        for (const voice& each : voices) {
            // A source is built only for a new serial, but `effect` is asked every time; once an
            // effect is decoded, that is just a lookup.
            const auto [entry, is_new] =
                sources_.try_emplace(each.serial, each, effect(each.sound));
            source& playing = entry->second;
            const bool restarts = starved && playing.is_looping_stream();
            // Layers that still had sound queued are cued as well; left running, they would be out
            // of step with those that start again.
            if (restarts) playing.cue(each.position);
            if (is_new || restarts)
                starting.push_back(playing.name());
            else
                playing.refill();
        }

        // Pitches change on the same sample and starts fall on the same sample: layers stay in
        // step.
        alcSuspendContext(context_);
        // Each voice has a source by now, so `at` finds it, and new sources get their gain and
        // pitch before their first sample sounds.
        for (const voice& each : voices) sources_.at(each.serial).tune(each.sound);
        alcProcessContext(context_);
        if (!starting.empty())
            alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
    }

    /// An effect's buffer, decoded on first use; 0 for music.
    ALuint effect(sound_id sound) {
        if (info(sound).group == audio_group::music) return 0;
        // A new map entry starts at 0, which marks a sound not decoded yet. If opening the file
        // throws, it stays 0.
        ALuint& buffer = effects_[sound];
        if (buffer == 0) {
            ogg_file file{asset_path(info(sound).file)};
            alGenBuffers(1, &buffer);
            fill_buffer(buffer, file, file.seconds(), false);
        }
        return buffer;
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::map<sound_id, ALuint> effects_;
    std::map<std::uint64_t, source> sources_;
};

speakers::speakers(std::unique_ptr<mixer> opened) : mixer_(std::move(opened)) {}

speakers::~speakers() = default;

std::unique_ptr<speakers> speakers::open() {
    check_sound_files();
    auto opened = mixer::open(open_default_device(), {});
    if (opened) return std::unique_ptr<speakers>{new speakers{std::move(opened)}};
    log_line("no sound device: the game will be silent");
    return nullptr;
}

std::unique_ptr<speakers> speakers::open_loopback() {
    auto opened = mixer::open(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT, ALC_FREQUENCY, loopback_rate});
    if (!opened) throw fatal_error("OpenAL has no loopback device");
    return std::unique_ptr<speakers>{new speakers{std::move(opened)}};
}

void speakers::follow_game() {
    mixer_->follow_game();
}

std::vector<float> speakers::render(double seconds) {
    const int frames = rounded(seconds * loopback_rate);
    // Two floats a frame, matching the stereo float format set in `open_loopback`: half a second
    // gives 22050 frames and 44100 values.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(mixer_->device(), samples.data(), frames);
    return samples;
}

} // namespace vantle
