/*
 * Turns an Ogg Vorbis file into 16-bit samples through vorbisfile, which holds the decoder's state
 * and the place reached in the file. `seek` moves that place, and each `read` goes on from where
 * the last one stopped, rewinding through `seek` when it loops. Failures to open, seek or decode
 * end in `fail`, which throws.
 */
#include "platform/device/ogg_file.h"

#include "platform/files.h"
#include "platform/maths.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <utility>

namespace vantle {

ogg_file::ogg_file(std::filesystem::path file)
    : path_(std::move(file)), file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path_.c_str(), file_.get()) != 0) fail();
}

ogg_file::~ogg_file() {
    ov_clear(file_.get());
}

void ogg_file::fail() const {
    throw fatal_error((exists(path_) ? "damaged asset " : "missing asset ") + path_.string());
}

int ogg_file::channels() const {
    return ov_info(file_.get(), -1)->channels;
}

int ogg_file::rate() const {
    return static_cast<int>(ov_info(file_.get(), -1)->rate);
}

double ogg_file::seconds() const {
    return ov_time_total(file_.get(), -1);
}

void ogg_file::seek(double seconds) {
    const ogg_int64_t sample = std::llround(seconds * rate());
    // A time past the end is pulled back to the end, because vorbisfile refuses to seek beyond it.
    if (ov_pcm_seek(file_.get(), std::min(sample, ov_pcm_total(file_.get(), -1))) != 0) fail();
}

std::vector<std::int16_t> ogg_file::read(double seconds, bool looping) {
    constexpr int sample_size = sizeof(std::int16_t);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rounded(seconds * rate())) *
                                      channels());
    std::size_t filled = 0;
    for (bool just_rewound = false; filled < samples.size();) {
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                    static_cast<int>(samples.size() - filled) * sample_size,
                    std::endian::native == std::endian::big, sample_size, 1, nullptr);
        // Zero bytes mark the end of the file. A second zero straight after rewinding means there
        // is nothing to decode, and without this check a looping read would never finish.
        if (bytes < 0 || (bytes == 0 && just_rewound)) fail();
        filled += static_cast<std::size_t>(bytes / sample_size);
        just_rewound = bytes == 0;
        if (bytes == 0 && !looping) break;
        if (bytes == 0) seek(0);
    }
    samples.resize(filled);
    return samples;
}

} // namespace vantle
