/*
 * Converts between encoded PNG bytes and bitmaps, entirely in memory.
 */
#pragma once

#include "platform/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantle {

std::optional<bitmap> decode_png(std::string_view bytes);
std::string encode_png(const bitmap& picture);

} // namespace vantle
