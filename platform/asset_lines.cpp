/*
 * Cuts an asset's text into lines and lines into words, strictly front to back. Call next() before
 * reading words; a failed check throws an error that names the asset and the line.
 */
#include "platform/asset_lines.h"

#include <fmt/core.h>

#include <utility>

namespace vantle::detail {

namespace {

std::string_view take_until(std::string_view& text, char mark) {
    const std::string_view taken = text.substr(0, text.find(mark));
    // Without a mark the whole text is taken, and the minimum keeps the skip from passing its end:
    // for "40" the 3 becomes 2.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

asset_lines::asset_lines(std::string_view name)
    : name_(name), text_(read_asset(name)), unread_(text_) {}

bool asset_lines::next() {
    ++line_number_;
    if (unread_.empty()) fail("the file is cut short");
    line_ = take_until(unread_, '\n');
    return line_ != "end";
}

std::string_view asset_lines::word() {
    if (line_.empty()) fail("the line is cut short");
    return take_until(line_, ' ');
}

std::string_view asset_lines::rest() {
    // Leaves the line empty, so a word() after it fails.
    return std::exchange(line_, {});
}

int asset_lines::whole(int low, int high) {
    const int value = number<int>();
    if (value < low || value > high) fail("a number is out of range");
    return value;
}

void asset_lines::fail(std::string_view why) const {
    throw fatal_error(
        fmt::format("damaged asset {}:{}: {}", asset_path(name_).string(), line_number_, why));
}

} // namespace vantle::detail
