#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantle {

/// Something the game cannot run without. Hosts print its one line and exit.
struct fatal_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file of the baked assets. The text table is there under its own name.
std::filesystem::path asset_path(std::string_view name);
/// A file in the player's save folder.
std::filesystem::path save_path(std::string_view name);

// These two see every write asked for before them, finished or not.
bool file_exists(const std::filesystem::path& file);
std::optional<std::string> read_file(const std::filesystem::path& file);

/// The whole of an asset; a `fatal_error` if it cannot be read.
std::string read_asset(std::string_view name);

/// Writes beside `file`, flushes to disk and renames, so that `file` is always whole: old or new.
/// A failure is logged and gives false.
bool replace_file(const std::filesystem::path& file, std::string_view bytes);
/// The same without holding up the frame. Everything is written before the program ends.
void replace_file_in_background(std::filesystem::path file, std::string bytes);
void finish_background_writes();

using csv_grid = std::vector<std::vector<std::string>>; ///< Rows of cells.

/// Standard quoting, spaces kept. Faulty text is a `fatal_error` that names `origin` and the line.
csv_grid parse_csv(std::string_view text, std::string_view origin);

} // namespace vantle
