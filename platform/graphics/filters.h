#pragma once

#include "platform/bitmap.h"
#include "platform/room.h"

namespace vantle::detail {

/// `seconds` drives the filters that move.
void apply_filter(bitmap& canvas, const layer_filter& filter, double seconds);

} // namespace vantle::detail
