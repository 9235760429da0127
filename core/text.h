#pragma once

#include <string>

namespace vantle {

/// Reads the text table into the controller, once, at start-up.
void load_text_table();

/// A text in the current language, as UTF-8. Column 1 is the row's main text and column 2 its
/// second. Beyond the table the text is empty.
const std::string& get_string_coord(int row, int column);

/// The main text of a row.
const std::string& get_string(int row);

} // namespace vantle
