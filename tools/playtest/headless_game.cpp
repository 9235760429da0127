/*
 * Runs the game's engine frame by frame, with a backend that notes requests and a save folder that
 * is either given or temporary. Frames go undrawn unless the last one is asked for, so a picture
 * written out can be older than the state of the game. Failures to make the folder or write a
 * picture end in a `fatal_error`.
 */
#include "tools/playtest/headless_game.h"

#include "platform/files.h"
#include "platform/png.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

namespace vantle {

temporary_folder::temporary_folder() {
    // The game flushes its save to disk in every room, which costs nothing in memory.
    const std::filesystem::path memory = "/dev/shm";
    const auto parent = is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    std::string name = parent / "vantle-XXXXXX";
    // `mkdtemp` writes the real name over the X's, so it needs a buffer that it can change.
    if (!mkdtemp(name.data())) throw fatal_error("cannot make a folder in " + parent.string());
    path_ = name;
}

temporary_folder::~temporary_folder() {
    std::error_code ignored;
    // The form with an error code does not throw for a file that cannot be removed, as a
    // destructor must not.
    remove_all(path_, ignored);
}

void noting_backend::debug_log(std::string_view line) {
    constexpr std::ptrdiff_t lines_kept = 1000;
    if (echo_log) fmt::print(stderr, "{}\n", line);
    // At 2000 lines the oldest 1000 go in one sweep, so the rest are shifted once per 1000 lines
    // and not at each new one.
    if (std::ssize(log_lines) == 2 * lines_kept)
        log_lines.erase(log_lines.begin(), log_lines.begin() + lines_kept);
    log_lines.emplace_back(line);
}

// `temporary_home_` is declared before `engine_`, so the folder made here outlives the engine that
// saves into it.
headless_game::headless_game(const run_options& options)
    : machine_(options),
      engine_(
          {.machine = &machine_,
           .assets = default_assets_folder(),
           .save_folder = options.home.empty() ? temporary_home_.emplace().path() : options.home,
           .seed = options.seed,
           .recipes = room_recipes(),
           .start = options.start,
           .background_writes = options.as_shipped,
           .preload_pictures = options.as_shipped}) {}

void headless_game::run(int frames, bool draw_last) {
    for (int left = frames; left > 0; --left) engine_.run_frame(draw_last && left == 1);
}

void headless_game::enter(room_id room) {
    go_to_room(room);
    engine_.settle();
}

void headless_game::write_screen(const std::filesystem::path& file) const {
    write_png(screen(), file);
}

void write_png(const bitmap& picture, const std::filesystem::path& file) {
    std::ofstream out{file, std::ios::binary};
    out << encode_png(picture) << std::flush;
    // Tested after the flush, so that a failed write shows as well as a failed opening.
    if (!out) throw fatal_error("cannot write " + file.string());
}

} // namespace vantle
