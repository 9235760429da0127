#pragma once

#include "core/game.h"
#include "platform/engine.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vantle {

/// What every verb of the tool takes.
struct run_options {
    std::uint64_t seed = 1;
    std::filesystem::path home; ///< The save folder; a fresh temporary one when empty.
    bool echo_log = false;
    /// Writes and loads as the real program does, not in the way that suits a tool.
    bool as_shipped = false;
    std::string language = "en";
    void (*start)() = start_game;
};

/// A folder that is removed with everything in it.
class temporary_folder {
public:
    temporary_folder();
    ~temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A backend that only notes what it is asked for.
struct noting_backend : backend {
    bool echo_log = false;
    std::string system_language;
    std::vector<std::string> log_lines; ///< The latest ones.
    std::vector<std::string> links;
    bool fullscreen = false;
    bool pointer_shown = true;

    explicit noting_backend(const run_options& options)
        : echo_log(options.echo_log), system_language(options.language) {}

    /// Both kinds of line are kept; these are the ones that the window would print too.
    int player_lines = 0;

    void log(std::string_view line) override {
        ++player_lines;
        debug_log(line);
    }
    void debug_log(std::string_view line) override;
    std::string language() const override { return system_language; }
    void open_link(const std::string& address) override { links.push_back(address); }
    void set_fullscreen(bool on) override { fullscreen = on; }
    void show_pointer(bool shown) override { pointer_shown = shown; }
};

/// The real game with no window and no waiting. Play it through "platform/input_feed.h".
class headless_game {
public:
    explicit headless_game(const run_options& options = {});

    /// Without pixels, but for the last frame if `draw_last`.
    void run(int frames = 1, bool draw_last = false);
    /// Goes there now, between two frames.
    void enter(room_id room);

    /// The last frame that was drawn.
    const bitmap& screen() const { return engine_.screen(); }
    void write_screen(const std::filesystem::path& file) const;

    engine& host() { return engine_; }
    noting_backend& machine() { return machine_; }

private:
    std::optional<temporary_folder> temporary_home_;
    noting_backend machine_;
    engine engine_;
};

/// A `fatal_error` if the file cannot be written.
void write_png(const bitmap& picture, const std::filesystem::path& file);

} // namespace vantle
