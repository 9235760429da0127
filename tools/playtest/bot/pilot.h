#pragma once

#include "core/side.h"
#include "platform/input.h"
#include "tools/playtest/headless_game.h"

#include <functional>
#include <string>

namespace vantle {

/// One turn's worth of input.
struct move {
    enum class action { jump, throw_sword };
    action does = action::jump;
    point target; ///< The landing spot, or what the sword is thrown at.

    bool operator==(const move&) const = default;
};

/// The bot's hands: all that it does to the game passes through this pad, and is written down.
class pilot {
public:
    explicit pilot(headless_game& session);

    void wait(int frames);
    /// False if `done` is still false after `limit` frames.
    bool wait_until(const std::function<bool()>& done, int limit);
    void tap(pad_button button);

    /// Plays the move and waits for the next turn. False if the game did not take it.
    bool play(const move& chosen);

    /// The input so far, as a script.
    std::string record() const;

    // For onlookers. The first says whether the frame is to be drawn, and the second is told.
    std::function<bool()> before_frame = [] { return false; };
    std::function<void(bool)> after_frame = [](bool /*drawn*/) {};

private:
    void note(const std::string& line);
    void hold(pad_button button, bool down);
    void push_stick(point deflection);
    bool jump(point spot);
    bool throw_sword(point target);

    headless_game& session_;
    std::string record_;
    int unrecorded_frames_ = 0;
    point stick_;
};

pad_button arrow_for(side toward);

/// The hero is there, at rest, and has landing spots to choose from.
bool hero_is_ready();

} // namespace vantle
