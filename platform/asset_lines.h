#pragma once

#include "platform/files.h"

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantle::detail {

/// Reads a baked text file word by word. Anything amiss is a `fatal_error` with file and line.
class asset_lines {
public:
    explicit asset_lines(std::string_view name);

    /// Moves to the next line; false at the closing line "end".
    bool next();
    bool has_more() const { return !line_.empty(); }
    std::string_view word();
    std::string_view rest();

    template <class Number>
    Number number() {
        const std::string_view text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size()) fail("a number is expected");
        return value;
    }
    int whole(int low, int high);

    [[noreturn]] void fail(std::string_view why) const;

private:
    std::string name_;
    std::string text_;
    std::string_view unread_;
    std::string_view line_;
    int line_number_ = 0;
};

} // namespace vantle::detail
