#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace vantle {

/// Decodes an Ogg Vorbis file piece by piece. A missing or damaged one is a `fatal_error`.
class ogg_file {
public:
    explicit ogg_file(std::filesystem::path file);
    ~ogg_file();
    ogg_file(const ogg_file&) = delete;
    ogg_file& operator=(const ogg_file&) = delete;

    int channels() const;
    int rate() const;
    double seconds() const;

    void seek(double seconds);
    /// Interleaved samples; fewer than asked for only at the end of a file that does not loop.
    std::vector<std::int16_t> read(double seconds, bool looping);

private:
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace vantle
