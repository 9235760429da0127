/*
 * Starts the platform's parts and runs the game frame by frame. `run_frame` settles pending
 * changes, advances the sound, latches the input, runs the rules and draws; only then does it act
 * on a request to end or restart. Those requests, the frame rate and the frame count sit in one
 * `game_clock` for the whole process, which a new engine resets.
 */
#include "platform/engine.h"

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/lifecycle.h"
#include "platform/random.h"
#include "platform/scene.h"

#include <utility>

namespace vantle {
namespace {

struct frame_clock {
    std::int64_t frames = 0;
    int rate = normal_frame_rate;
    bool hurry = false;
    bool restart = false;
    bool end = false;
} game_clock;

void clear_game() {
    scene::current().discard(true);
    detail::leave_rooms();
    stop_all_sounds();
}

} // namespace

int frame_rate() {
    return game_clock.rate;
}

void set_frame_rate(int frames_a_second) {
    // At least 1, since `frame_seconds` divides by it.
    game_clock.rate = std::max(frames_a_second, 1);
}

void hurry_frame() {
    game_clock.hurry = true;
}

std::int64_t frame_number() {
    return game_clock.frames;
}

void restart_game() {
    game_clock.restart = true;
}

void end_game() {
    game_clock.end = true;
}

std::filesystem::path default_assets_folder() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the result is a plain `assets` relative to
    // the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

engine::engine(const engine_setup& setup) : start_(setup.start) {
    detail::open_system(setup.machine);
    detail::open_files(setup.assets, setup.save_folder, setup.background_writes);
    detail::load_sprites(setup.preload_pictures);
    detail::load_fonts();
    detail::load_sounds();
    detail::load_rooms(setup.recipes);
    detail::open_store();
    detail::reset_input();
    game_clock = {};
    seed_random(setup.seed);
    // A constructor that throws gets no destructor call, so a half-started game is cleared here.
    try {
        start();
    } catch (...) {
        clear_game();
        throw;
    }
}

engine::~engine() {
    clear_game();
    finish_background_writes();
    detail::open_system(nullptr);
}

void engine::start() {
    game_clock.rate = normal_frame_rate;
    detail::reset_drawing();
    if (start_) start_();
    settle();
}

void engine::run_frame(bool with_pixels) {
    if (ended_) return;
    settle();
    // The last frame's time passes only now, so a device gets to hear even the shortest sound.
    detail::advance_audio(frame_seconds());
    // Cleared only after the sound has used it: a frame hurried by the rules adds no sound time at
    // the start of the next.
    game_clock.hurry = false;
    detail::latch_input();
    run_rules();
    detail::draw_frame(with_pixels);
    ++game_clock.frames;

    // Ending wins over a restart asked for in the same frame.
    if (game_clock.end) {
        end();
    } else if (std::exchange(game_clock.restart, false)) {
        clear_game();
        start();
    } else {
        settle();
    }
}

void engine::run_rules() {
    if (detail::finish_audio_loads()) scene::current().run_handler(&instance::on_async_load);
    detail::animate_layers();
    scene::current().run_rules();
}

void engine::settle() {
    detail::take_room_changes();
    scene::current().sweep();
}

const bitmap& engine::screen() const {
    return detail::shown_screen();
}

double engine::frame_seconds() const {
    return game_clock.hurry ? 0 : 1.0 / game_clock.rate;
}

void engine::stop_saving() {
    // No file can be created beneath /dev/null, because it is not a folder.
    detail::open_files(asset_path(""), "/dev/null", false);
}

void engine::end() {
    // `ended_` is set before the handlers run, so a repeated call does not run them again.
    if (!std::exchange(ended_, true)) scene::current().run_handler(&instance::on_game_end);
}

} // namespace vantle
