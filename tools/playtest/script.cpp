/*
 * Turns the text of a script into a list of steps and plays them on a headless game. The whole
 * text is read first, and words, numbers and room names are checked then, so a bad line is
 * reported before the game has moved. A step is either a wait or an action. Input actions run no
 * frames themselves, so it takes a later wait for the game to respond to them.
 */
#include "tools/playtest/script.h"

#include "platform/files.h"
#include "platform/frame.h"
#include "platform/input_feed.h"
#include "tools/playtest/staging.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

namespace vantle {
namespace {

// In the order of their enumerations.
// clang-format off
constexpr std::array<std::string_view, key_count - 1> key_names{
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "space", "enter", "escape", "tab", "backspace", "lshift", "rshift", "lcontrol", "rcontrol",
    "lalt", "left", "right", "up", "down"};
// clang-format on
constexpr std::array<std::string_view, pad_button_count> pad_names{
    "a", "b", "x", "y", "lb", "rb", "start", "select", "up", "down", "left", "right"};
constexpr std::array<std::string_view, 2> mouse_names{"left", "right"};
constexpr std::array<std::string_view, 2> finger_names{"0", "1"};
// The order matters: `named<bool>` turns the index into the answer to "is it down", so "up" at 0
// gives false and "down" at 1 gives true.
constexpr std::array<std::string_view, 2> motion_names{"up", "down"};

// A wait has frames and no `act`; the other steps have an `act` and no frames. The line `wait 0`
// leaves both unset and so does nothing.
struct step {
    int frames = 0; ///< Above 0 for a wait.
    // Lets `play_script` look ahead and see which wait has to draw its last picture.
    bool is_shot = false;
    std::function<void()> act;
};

using words = std::vector<std::string>;

// The position in the list becomes the value: "c" is at index 2 of `key_names`, so it gives the
// key numbered 2. A list must therefore keep the order of its enumeration, without gaps.
template <class Value, std::size_t Size>
Value named(const std::array<std::string_view, Size>& names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw fatal_error(fmt::format("unknown word '{}'", word));
    return static_cast<Value>(found - names.begin());
}

template <class Number>
Number number(std::string_view word, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12x" fails, and so does "1.5" where an integer is
    // wanted. The range test is written as a negation so that "nan", which compares false with
    // everything, is refused too.
    if (error != std::errc{} || end != word.end() || !(value >= low && value <= high))
        throw fatal_error(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    return value;
}

point point_of(std::string_view x, std::string_view y, double limit = 10000) {
    return {number(x, -limit, limit), number(y, -limit, limit)};
}

// Tests first, so that only the first pad line plugs the pad in and later ones leave it as it is.
void plug_pad() {
    if (!pad_connected(0)) feed::connect_pad(0, std::string{script_pad});
}

/// The input lines of three words.
std::function<void()> input_action(const std::string& verb, const std::string& what,
                                   const std::string& how) {
    // Reads the third word only when called, because for `stick` and for mouse moves that word is
    // a coordinate and not a motion.
    const auto is_down = [&] { return named<bool>(motion_names, how); };
    // Here and below the words are looked up while the script is read, and the returned function
    // keeps the resulting values. It must not keep references to `what` or `how`, whose line is
    // gone by the time the step is played.
    if (verb == "key")
        return std::bind_front(feed::set_key, named<key>(key_names, what), is_down());
    if (verb == "pad")
        return [button = named<pad_button>(pad_names, what), down = is_down()] {
            // Done when the step is played, not when it is read, so the pad appears at that point
            // of the script.
            plug_pad();
            feed::set_pad_button(0, button, down);
        };
    // The limit of 1 keeps each axis of the stick from -1 to 1.
    if (verb == "stick")
        return [deflection = point_of(what, how, 1)] {
            plug_pad();
            feed::set_pad_stick(0, deflection);
        };
    if (verb == "touch" && how == "up")
        return std::bind_front(feed::lift, named<int>(finger_names, what));
    // The second word decides between the two forms: `mouse left down` is a button, `mouse 120 80`
    // a move.
    if (verb == "mouse" && (what == "left" || what == "right"))
        return std::bind_front(feed::set_mouse_button, named<mouse_button>(mouse_names, what),
                               is_down());
    if (verb == "mouse") return std::bind_front(feed::move_mouse, point_of(what, how));
    throw fatal_error("cannot read this line");
}

// `line` must hold at least one word, as `line[0]` is read without a test; `read_steps` skips the
// empty ones.
step read_step(const words& line, headless_game& session, std::ostream& out) {
    constexpr int longest_wait = 100'000'000;
    // The number of words is part of the match. `touch 0 120 80` is handled here, while `touch 0
    // up` has three words and goes on to `input_action`.
    const auto is = [&](std::string_view verb, std::size_t arguments) {
        return line[0] == verb && line.size() == arguments + 1;
    };
    if (is("wait", 1)) return {.frames = number(line[1], 0, longest_wait)};
    if (is("state", 0)) return {.act = [&out] { out << state_line() << '\n'; }};
    // The file name is copied, since the words of the line do not outlive the reading; the session
    // is held by reference and must outlive the steps.
    if (is("shot", 1))
        return {.is_shot = true, .act = [&session, file = line[1]] { session.write_screen(file); }};
    if (is("room", 1)) {
        const auto room = find_room(line[1]);
        if (!room) throw fatal_error("there is no room " + line[1]);
        return {.act = [&session, room] { jump_to_room(session, *room); }};
    }
    if (is("touch", 3))
        return {.act = std::bind_front(feed::touch, named<int>(finger_names, line[1]),
                                       point_of(line[2], line[3]))};
    if (line.size() == 3) return {.act = input_action(line[0], line[1], line[2])};
    throw fatal_error("cannot read this line");
}

std::vector<step> read_steps(std::string_view script, std::string_view origin,
                             headless_game& session, std::ostream& out) {
    std::vector<step> steps;
    std::istringstream lines{std::string{script}};
    int line_number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++line_number;
        // Cuts off a comment: `key a down # jump` leaves three words. Without a '#', `find` gives
        // `npos` and the whole line stays.
        std::istringstream line{text.substr(0, text.find('#'))};
        const words said{std::istream_iterator<std::string>{line}, {}};
        try {
            // Blank lines and pure comments add no step but have been counted, so the numbers in
            // messages match the script.
            if (!said.empty()) steps.push_back(read_step(said, session, out));
        } catch (const fatal_error& fault) {
            throw fatal_error(fmt::format("{}:{}: {}", origin, line_number, fault.what()));
        }
    }
    return steps;
}

} // namespace

// The button indexes the list unchecked, so it must be one of the named buttons.
std::string_view name_of(pad_button button) {
    return pad_names[static_cast<std::size_t>(button)];
}

void play_script(headless_game& session, std::string_view script, std::string_view origin,
                 std::ostream& out) {
    const std::vector<step> steps = read_steps(script, origin, session, out);
    for (auto each = steps.begin(); each != steps.end(); ++each) {
        if (each->act) each->act();
        if (each->frames == 0) continue;
        // Only a frame that a shot will show needs its pixels.
        const auto next = std::find_if(each + 1, steps.end(), [](const step& later) {
            return later.frames > 0 || later.is_shot;
        });
        // For `wait 60`, `key a down`, `shot x.png` the search passes over the key line and finds
        // the shot, so the wait draws. With a second wait before the shot, only that second one
        // does.
        session.run(each->frames, next != steps.end() && next->is_shot);
    }
}

int run_script(const run_options& options, const std::string& file) {
    const auto script = read_file(file == "-" ? "/dev/stdin" : file);
    if (!script) throw fatal_error("cannot read " + file);
    headless_game session{options};
    // The clock starts once the session is built, so the game's start-up is left out of the time
    // while the reading of the script is included.
    const auto began = std::chrono::steady_clock::now();
    play_script(session, *script, file, std::cout);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::cout.flush();
    // On the error stream, which keeps the output the same from run to run.
    fmt::print(stderr, "{} frames in {:.2f} s, ending in {}\n", frame_number(), took.count(),
               name_of(current_room()));
    session.host().end();
    return 0;
}

} // namespace vantle
