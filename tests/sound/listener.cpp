/*
 * Judges the game's sound by building the mix that ought to be heard and measuring how much of it
 * the output misses. Listening runs the game frame by frame and collects what the loopback device
 * renders, while the expected mix is read straight from the track files, starting near the
 * position that the game reports for the first track listed. As the device and the game may differ
 * slightly in time, a short stretch is first tried at many starts, and the best of them then
 * serves for the whole recording.
 */
#include "tests/sound/listener.h"

#include "platform/device/ogg_file.h"
#include "platform/files.h"
#include "platform/voices.h"

namespace vantle {
namespace {

constexpr int rate = speakers::loopback_rate;
constexpr double full_scale = 32768;
/// How far the device may be from game time: a frame and the limiter's look-ahead.
constexpr double slack_seconds = 0.03;
// Both channels count, so this is 512 frames. A recording must hold at least as many samples, for
// the comparison reads them unchecked.
constexpr std::size_t samples_to_line_up = 1024;

recording mixed_from_files(const std::vector<mixed_track>& layers, double from, double seconds) {
    recording mix;
    for (const auto& [track, gain] : layers) {
        ogg_file file{asset_path(info(track).file)};
        // fmod keeps the sign of its first argument, so one track length is added first: a start
        // of -0.02 s in a 60 s track becomes 59.98 s.
        file.seek(std::fmod(from + file.seconds(), file.seconds()));
        const auto samples = file.read(seconds, true);
        mix.resize(samples.size());
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += static_cast<float>(gain * samples[i] / full_scale);
    }
    return mix;
}

/// Compares the first `count` samples heard with `wanted` as played from `start` at that pitch.
double unexplained(const recording& heard, std::size_t count, const recording& wanted, double start,
                   double pitch) {
    double error = 0;
    double power = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = i / 2;
        const double place = start + static_cast<double>(frame) * pitch;
        const auto before = static_cast<std::size_t>(place);
        // Steps of two stay in one channel. With start 10.5, pitch 1 and i = 3, place is 11.5, and
        // near[0] and near[2] are samples 23 and 25, both on the right.
        const float* near = wanted.data() + 2 * before + i % 2;
        const double sample = near[0] + (near[2] - near[0]) * (place - static_cast<double>(before));
        error += (heard[i] - sample) * (heard[i] - sample);
        power += sample * sample;
    }
    return error / power;
}

} // namespace

recording listening_test::listen(double seconds) {
    recording heard;
    // The size counts left and right, hence the 2. Whole frames are added, so the result may be a
    // little longer than asked.
    while (static_cast<double>(heard.size()) < 2 * seconds * rate) {
        run();
        output->follow_game();
        const recording frame = output->render(session->host().frame_seconds());
        heard.insert(heard.end(), frame.begin(), frame.end());
    }
    return heard;
}

double listening_test::mismatch(const std::vector<mixed_track>& layers, double pitch,
                                double seconds) {
    const auto voices = running_voices();
    const auto lead = std::ranges::find(voices, layers.front().track, &voice::sound);
    // A track that is not playing counts as wholly unexplained, so a test for likeness fails
    // instead of reading a missing voice.
    if (lead == voices.end()) return 1;
    // Starting early by the slack puts the game's own position in the middle of the starts tried
    // below, which reach equally far to both sides.
    const double from = lead->position - slack_seconds;
    const recording heard = listen(seconds);
    // The extra second covers the later starts and the neighbour frame that interpolation reads
    // past the end.
    const recording wanted = mixed_from_files(layers, from, seconds + 1);

    double best_start = 0;
    double least = HUGE_VAL;
    // Starts are counted in frames of the track. Half a pitch is half an output frame, fine enough
    // for a difference of less than a sample.
    for (double start = 0; start < 2 * slack_seconds * rate; start += pitch / 2) {
        const double error = unexplained(heard, samples_to_line_up, wanted, start, pitch);
        if (error >= least) continue;
        least = error;
        best_start = start;
    }
    return unexplained(heard, heard.size(), wanted, best_start, pitch);
}

double peak(const recording& sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    // Troughs count as much as crests: samples from -0.7 to 0.5 give 0.7. The recording must not
    // be empty, as minmax needs an element.
    return std::max(-lowest, highest);
}

} // namespace vantle
