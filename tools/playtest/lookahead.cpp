#include "tools/playtest/lookahead.h"

#include "platform/engine.h"
#include "platform/files.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace vantle {

void detail::run_on_a_copy(const std::function<void()>& trial, void* result, std::size_t size) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw fatal_error("cannot open a pipe");
    const pid_t copy = fork();
    if (copy == 0) {
        // The copy leaves by _exit, so that it tidies away nothing that the real game still uses.
        try {
            engine::stop_saving();
            trial();
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}\n", fault.what());
            _exit(1);
        }
        _exit(write(ends[1], result, size) == static_cast<ssize_t>(size) ? 0 : 1);
    }
    close(ends[1]);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t more = read(ends[0], static_cast<char*>(result) + got, size - got);
        if (more <= 0) break;
        got += static_cast<std::size_t>(more);
    }
    close(ends[0]);
    if (copy > 0) waitpid(copy, nullptr, 0);
    if (got < size) throw fatal_error("a copy of the game failed while trying something ahead");
}

} // namespace vantle
