/*
 * Tries things out on the running game by forking the process, so that a trial changes only the
 * memory of the child. The parent starts children while places are free, then waits for one to end
 * and reads its answer from a temporary file that both hold open. A typed result travels the same
 * way, as raw bytes. A copy can start copies of its own, since each call keeps its own table of
 * children.
 */
#include "tools/playtest/lookahead.h"

#include "platform/engine.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace vantle {
namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct running_copy {
    int index = 0;
    /// A file rather than a pipe, so that a copy with much to say never waits for its reader.
    std::unique_ptr<std::FILE, file_closer> answer;
};

/// Leaves without destructors: the temporary save folder belongs to the original.
[[noreturn]] void be_copy(const running_copy& self, const std::function<std::string(int)>& task) {
    std::string text;
    int status = 0;
    try {
        // The copy has the same save folder as the original, so saving stops before the task plays
        // on.
        engine::stop_saving();
        text = task(self.index);
    } catch (const std::exception& fault) {
        text = fault.what();
        status = 1;
    }
    std::fwrite(text.data(), 1, text.size(), self.answer.get());
    // `_exit` does not flush, so the answer is flushed by hand; if that fails, the copy counts as
    // failed.
    _exit(std::fflush(self.answer.get()) == 0 ? status : 1);
}

copy_result result_of(const running_copy& copy, int status) {
    if (WIFSIGNALED(status))
        return {.text = fmt::format("crashed with signal {}", WTERMSIG(status))};
    copy_result result{.finished = WEXITSTATUS(status) == 0, .text = {}};
    // Both processes share one file offset, which the copy's writing has moved to the end.
    std::rewind(copy.answer.get());
    // An `int`, so that a byte of 255 in a raw result is not taken for `EOF`.
    for (int byte = 0; (byte = std::fgetc(copy.answer.get())) != EOF;)
        result.text += static_cast<char>(byte);
    return result;
}

} // namespace

std::vector<copy_result> run_in_copies(int count, int jobs,
                                       const std::function<std::string(int)>& task) {
    std::vector<copy_result> results(count);
    std::map<pid_t, running_copy> running;
    // Text still in a buffer would be inherited by the copies and could be printed again.
    std::fflush(nullptr);
    for (int next = 0; next < count || !running.empty();) {
        // With 3 tasks and 2 jobs, tasks 0 and 1 start at once and task 2 when either ends. `jobs`
        // must be at least 1, or there is no child to wait for.
        if (next < count && std::ssize(running) < jobs) {
            running_copy copy{next++, {std::tmpfile(), {}}};
            const pid_t child = copy.answer ? fork() : -1;
            if (child < 0) throw fatal_error("cannot copy the game");
            if (child == 0) be_copy(copy, task);
            running.emplace(child, std::move(copy));
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0) throw fatal_error("lost a copy of the game");
        // Children end in any order, so the index puts the result in its place; a child that this
        // call did not start is passed over.
        if (const auto done = running.extract(child))
            results[done.mapped().index] = result_of(done.mapped(), status);
    }
    return results;
}

void detail::run_on_a_copy(const std::function<void()>& trial, void* result, std::size_t size) {
    // In the copy, `trial` fills the copy's own `result`; those bytes come back as text and are
    // laid over the original's.
    const copy_result copy = run_in_copies(1, 1, [&](int) {
                                 trial();
                                 return std::string(static_cast<char*>(result), size);
                             }).front();
    if (!copy.finished) throw fatal_error("a copy of the game failed: " + copy.text);
    copy.text.copy(static_cast<char*>(result), size);
}

} // namespace vantle
