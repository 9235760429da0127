#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace vantle {

struct copy_result {
    bool finished = false; ///< False if the task threw or crashed; `text` then says how.
    std::string text;      ///< What the task returned.
};

/// Runs `task(0)` to `task(count - 1)`, each in a copy of the process and at most `jobs` at once.
std::vector<copy_result> run_in_copies(int count, int jobs,
                                       const std::function<std::string(int)>& task);

namespace detail {
void run_on_a_copy(const std::function<void()>& trial, void* result, std::size_t size);
}

/// Runs `trial` in a copy of the process and gives its result; this game stays as it is. If the
/// copy crashes, that is a `fatal_error`.
template <class Trial>
auto on_a_copy(Trial trial) {
    std::invoke_result_t<Trial> result{};
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    detail::run_on_a_copy([&] { result = trial(); }, &result, sizeof result);
    return result;
}

} // namespace vantle
