/*
 * Loads the text table into the controller and looks cells up by row, column and current language.
 */
#include "core/text.h"

#include "core/game_system.h"
#include "platform/files.h"

namespace vantle {
namespace {

constexpr std::string_view table_name = "Vantle_Text.csv";
constexpr int columns_per_language = 2;

const std::string& cell(int row, int column) {
    // Static, so the reference returned for a missing cell stays valid.
    static const std::string empty;
    const auto& grid = game().text_grid;
    if (row < 0 || row >= std::ssize(grid)) return empty;
    if (column < 0 || column >= std::ssize(grid[row])) return empty;
    return grid[row][column];
}

} // namespace

void load_text_table() {
    game().text_grid = parse_csv(read_asset(table_name), table_name);
}

const std::string& get_string_coord(int row, int column) {
    // In language 3, column 1 is table column 1 + 2 * 3 = 7.
    return cell(row, column + columns_per_language * game().language);
}

const std::string& get_string(int row) {
    return get_string_coord(row, 1);
}

} // namespace vantle
