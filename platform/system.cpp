/*
 * Passes the game's requests to the system on to one backend, and saves screenshots itself. Until
 * a host is opened, and again after `open_system` gets null, a default backend stands in, so
 * `machine` is never null. The host is not owned and must live as long as it is in use.
 */
#include "platform/system.h"

#include "platform/draw.h"
#include "platform/enlarge.h"
#include "platform/files.h"
#include "platform/lifecycle.h"
#include "platform/png.h"

#include <mutex>

namespace vantle {
namespace {

backend no_machine;
backend* machine = &no_machine;
std::mutex log_lock; // A failed background write logs from its own thread.

bitmap enlarged(const bitmap& picture, point size) {
    // At least one pixel each way, even for a window size that rounds to 0.
    bitmap large{std::max(rounded(size.x), 1), std::max(rounded(size.y), 1)};
    enlarge(picture, large);
    return large;
}

} // namespace

point backend::window_size() const {
    return {screen_width, screen_height};
}

void detail::open_system(backend* host) {
    machine = host ? host : &no_machine;
}

void log_line(std::string_view line) {
    const std::scoped_lock lock{log_lock};
    machine->log(line);
}

void debug_line(std::string_view line) {
    const std::scoped_lock lock{log_lock};
    machine->debug_log(line);
}

std::string system_language() {
    return machine->language();
}

void open_link(std::string_view address) {
    if (!address.empty()) machine->open_link(std::string{address});
}

point window_size() {
    return machine->window_size();
}

void set_fullscreen(bool on) {
    machine->set_fullscreen(on);
}

void show_system_pointer(bool shown) {
    machine->show_pointer(shown);
}

void save_screenshot(std::string_view file_name) {
    // Enlarging and encoding happen before the call returns; only the file write is left to the
    // background.
    replace_file_in_background(save_path(file_name),
                               encode_png(enlarged(detail::shown_screen(), window_size())));
}

} // namespace vantle
