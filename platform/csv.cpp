/*
 * Splits CSV text into rows of cells through libcsv's callbacks, and turns misplaced quotes into a
 * `fatal_error` that names the line.
 */
#include "platform/files.h"

#include <csv.h>
#include <fmt/core.h>

#include <algorithm>

namespace vantle {
namespace {

/// The grid always ends in the row being read.
void add_cell(void* text, std::size_t size, void* grid) {
    auto& cell = static_cast<csv_grid*>(grid)->back().emplace_back();
    if (size > 0) cell.assign(static_cast<const char*>(text), size);
}

void end_row(int /*terminator*/, void* grid) {
    static_cast<csv_grid*>(grid)->emplace_back();
}

} // namespace

csv_grid parse_csv(std::string_view text, std::string_view origin) {
    // Left in, the byte order mark would become part of the first cell.
    if (constexpr std::string_view order_mark = "\xef\xbb\xbf"; text.starts_with(order_mark))
        text.remove_prefix(order_mark.size());

    csv_grid grid(1);
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // By default libcsv trims blanks around unquoted cells; with no character counted as a space
    // they are kept.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const std::size_t read = csv_parse(&parser, text.data(), text.size(), add_cell, end_row, &grid);
    // Finishing also ends a last row that has no line break.
    const bool is_sound = read == text.size() && csv_fini(&parser, add_cell, end_row, &grid) == 0;
    csv_free(&parser);
    if (!is_sound) {
        const auto line = std::ranges::count(text.substr(0, read), '\n') + 1;
        throw fatal_error(fmt::format("{}:{}: a quote is out of place", origin, line));
    }
    // Each row's end opens another, so one unused row is left over.
    grid.pop_back();
    return grid;
}

} // namespace vantle
