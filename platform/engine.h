#pragma once

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/room.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace vantle {

struct engine_setup {
    backend* machine = nullptr;
    std::filesystem::path assets;
    std::filesystem::path save_folder;
    std::uint64_t seed = 0;
    std::span<const recipe> recipes;
    /// Makes the first instances and asks for the first room; runs again at a restart.
    void (*start)() = nullptr;
    /// Off, files are written within the frame and the process stays on one thread.
    bool background_writes = true;
    /// Off, a sprite's pixels are read only when it is first drawn, which keeps a tool small.
    bool preload_pictures = true;
};

/// The folder "assets" beside the running program.
std::filesystem::path default_assets_folder();

/// A running game, as its host sees it. The platform's free functions act on the one engine that
/// exists. Missing or damaged assets are a `fatal_error`.
class engine {
public:
    explicit engine(const engine_setup& setup);
    ~engine();
    engine(const engine&) = delete;
    engine& operator=(const engine&) = delete;

    /// One frame. The rules do the same with or without pixels.
    void run_frame(bool with_pixels);
    /// Takes a room change asked for between frames.
    void settle();

    /// The last frame that was run with pixels.
    const bitmap& screen() const;
    /// How long the last frame should stay; 0 if the game asked to hurry.
    double frame_seconds() const;
    /// For a copy of the process that only tries something out: it must not touch the save folder.
    static void stop_saving();
    bool ended() const { return ended_; }
    /// Runs `on_game_end`, once.
    void end();

private:
    void start();
    void run_rules();

    void (*start_)();
    bool ended_ = false;
};

} // namespace vantle
