#pragma once

#include "platform/input.h"
#include "tools/playtest/headless_game.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace vantle {

/// The pad that a script's first pad line plugs into slot 0.
inline constexpr std::string_view script_pad = "XInput STANDARD GAMEPAD";

/// As a script spells it.
std::string_view name_of(pad_button button);

/// Plays the lines of a script (see docs/playtest.md); `state` lines print to `out`. A faulty line
/// is a `fatal_error` that names `origin` and the line, raised before anything is played.
void play_script(headless_game& session, std::string_view script, std::string_view origin,
                 std::ostream& out);

/// The game's state as one line of JSON.
std::string state_line();

/// The verb `script`; "-" reads standard input.
int run_script(const run_options& options, const std::string& file);

} // namespace vantle
