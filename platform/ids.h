#pragma once

#include <cstdint>

namespace vantle {

// The build numbers the files under data/ and writes a constant for each into "assets.h".
enum class sprite_id : std::uint16_t { none };
enum class sound_id : std::uint16_t { none };
enum class font_id : std::uint16_t { none };
enum class room_id : std::uint16_t { none };

} // namespace vantle
