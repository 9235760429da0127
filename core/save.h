#pragma once

namespace vantle {

/// Writes the settings, the lifetime progress and the seen flags to the save file.
void save();

/// Reads them back, at start-up. Whatever the file lacks keeps its start value.
void load();

} // namespace vantle
