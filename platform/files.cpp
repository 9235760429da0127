/*
 * Finds, reads and replaces files in the asset and save folders that `open_files` sets. A write
 * goes to a draft beside the file, which is flushed and then renamed over it. Background writes
 * form a chain in `last_write`, each task holding the future of the one before. Reads, existence
 * checks and direct writes first wait for that chain, so they see its results. `last_write` has no
 * lock of its own, so these calls belong on one thread.
 */
#include "platform/files.h"

#include "platform/lifecycle.h"
#include "platform/system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <future>
#include <memory>
#include <utility>

namespace vantle {

namespace fs = std::filesystem;

namespace {

fs::path assets_folder;
fs::path saves_folder;
bool writes_in_background = false;
std::future<void> last_write; // Each write waits for the one before, which keeps them in order.

// A write may take only part of the bytes, so the rest is offered again; a signal's interruption
// is no failure.
bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool write_to_disk(const fs::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    // The flush must come before the rename, or a power cut could leave the new name on missing
    // contents.
    const bool written = write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    // `close` stands first so that it runs after a failed write too; its own error also counts as
    // failure.
    return ::close(descriptor) == 0 && written;
}

/// Makes a rename last through a power cut. Where that cannot be done, the old file is still whole.
void flush_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool replace_now(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    // An error here needs no handling: opening the draft then fails and is reported below.
    fs::create_directories(file.parent_path(), ignored);
    // In the same folder, hence on the same file system, where a rename swaps the file in one
    // step.
    const fs::path draft = file.string() + ".new";
    if (write_to_disk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) {
        flush_folder(file.parent_path());
        return true;
    }
    // Taken before formatting, logging or `unlink` can change `errno`.
    const std::error_code cause{errno, std::generic_category()};
    log_line(fmt::format("could not write {}: {}", file.string(), cause.message()));
    ::unlink(draft.c_str());
    return false;
}

} // namespace

void detail::open_files(const fs::path& assets, const fs::path& save_folder,
                        bool background_writes) {
    assets_folder = assets;
    saves_folder = save_folder;
    writes_in_background = background_writes;
}

fs::path asset_path(std::string_view name) {
    return assets_folder / name;
}

fs::path save_path(std::string_view name) {
    return saves_folder / name;
}

bool file_exists(const fs::path& file) {
    finish_background_writes();
    std::error_code ignored;
    // An error while looking counts as absent.
    return fs::exists(file, ignored);
}

std::optional<std::string> read_file(const fs::path& file) {
    finish_background_writes();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream{std::fopen(file.c_str(), "rb"),
                                                                 std::fclose};
    if (!stream) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> piece;
    while (const std::size_t size = std::fread(piece.data(), 1, piece.size(), stream.get()))
        bytes.append(piece.data(), size);
    // `fread` gives 0 both at the end and on an error; half a file must not pass for a whole one.
    // An empty file gives an empty string, not `nullopt`.
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

std::string read_asset(std::string_view name) {
    if (auto bytes = read_file(asset_path(name))) return std::move(*bytes);
    throw fatal_error(fmt::format("missing asset {}", asset_path(name).string()));
}

bool replace_file(const fs::path& file, std::string_view bytes) {
    // Otherwise an older write still under way could land on top of this one, or share its draft.
    finish_background_writes();
    return replace_now(file, bytes);
}

void replace_file_in_background(fs::path file, std::string bytes) {
    if (!writes_in_background) {
        replace_now(file, bytes);
        return;
    }
    last_write =
        std::async(std::launch::async, [before = std::move(last_write), file = std::move(file),
                                        bytes = std::move(bytes)]() mutable {
            if (before.valid()) before.get();
            replace_now(file, bytes);
        });
}

void finish_background_writes() {
    // The last task has waited for all before it, so one `get` covers the chain. It also leaves
    // the future invalid, which makes a second call return at once.
    if (last_write.valid()) last_write.get();
}

} // namespace vantle
