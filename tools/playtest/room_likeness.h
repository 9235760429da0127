#pragma once

#include <string>

namespace vantle {

/// The blocks inside the current room's rim, row by row: '#' for a block and '.' for air.
std::string room_plan();

/// The share of their blocks that two plans have in common, 0 to 1, when one is mirrored and
/// nudged to fit the other best.
double likeness(const std::string& one, const std::string& other);

} // namespace vantle
