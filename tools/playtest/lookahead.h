#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace vantle {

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
