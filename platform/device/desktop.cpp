/*
 * Ties the game to a window, speakers, input and the clock. Each round polls input, runs one game
 * frame, lets the speakers catch up, shows the picture if it is due and waits for the next frame's
 * time. A quit event, even during a wait, leaves the loop, and the game is then ended in the
 * ordinary way.
 */
#include "platform/device/desktop.h"

#include "platform/device/frame_pacer.h"
#include "platform/device/input_events.h"
#include "platform/device/speakers.h"
#include "platform/device/window.h"
#include "platform/files.h"
#include "platform/frame.h"

#include <SDL.h>

#include <thread>

namespace vantle {
namespace {

using namespace std::chrono_literals;
using clock = frame_pacer::clock;

constexpr auto one_frame = std::chrono::microseconds{1s} / normal_frame_rate;

class desktop {
public:
    desktop(const std::string& title, engine_setup setup)
        : window_(title), game_(with_machine(std::move(setup))), speakers_(speakers::open()) {}

    void run() {
        while (!game_.ended() && input_.poll()) {
            run_frame();
            if (!wait_until(pacer_.next_frame(clock::now(), game_.frame_seconds()))) break;
        }
        game_.end();
    }

private:
    engine_setup with_machine(engine_setup setup) {
        // The window must exist by now, which is why it is declared before the game; it is also
        // destroyed after it.
        setup.machine = &window_;
        return setup;
    }

    void run_frame() {
        // While the game hurries, the eye needs no more pictures than it usually gets.
        const bool show = game_.frame_seconds() > 0 || clock::now() - last_shown_ >= one_frame;
        game_.run_frame(show);
        // Null without a sound device. The sound follows frames that are not shown too.
        if (speakers_) speakers_->follow_game();
        if (!show) return;
        window_.show(game_.screen());
        last_shown_ = clock::now();
    }

    /// A hit-stop's frame lasts up to half a second; the window and the music must live through it.
    bool wait_until(clock::time_point due) {
        // Long waits are cut into slices of one frame. Stopping with up to two frames left keeps a
        // slice from overshooting, and the exact sleep below covers the rest.
        while (due - clock::now() > 2 * one_frame) {
            std::this_thread::sleep_for(one_frame);
            if (speakers_) speakers_->follow_game();
            if (!input_.poll()) return false;
        }
        std::this_thread::sleep_until(due);
        return true;
    }

    window window_;
    engine game_;
    input_events input_{window_};
    std::unique_ptr<speakers> speakers_;
    frame_pacer pacer_{clock::now()};
    clock::time_point last_shown_;
};

} // namespace

std::filesystem::path user_save_folder(const std::string& program) {
    // SDL allocates the path, so SDL must free it, also when the copy into the result throws.
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetPrefPath("", program.c_str()),
                                                        SDL_free};
    if (!folder) throw fatal_error(std::string{"no save folder: "} + SDL_GetError());
    return folder.get();
}

void run_on_desktop(const std::string& title, engine_setup setup) {
    desktop{title, std::move(setup)}.run();
}

} // namespace vantle
