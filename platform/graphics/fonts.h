#pragma once

#include "platform/bitmap.h"
#include "platform/ids.h"
#include "platform/maths.h"

#include <unordered_map>

namespace vantle::detail {

struct glyph {
    int advance = 0;
    point corner; ///< From the pen, which is at the top of the line.
    bitmap art;
};

struct font {
    int line_height = 0;
    std::unordered_map<char32_t, glyph> glyphs;

    /// A question mark stands for what the font lacks.
    const glyph& operator[](char32_t character) const;
};

const font& font_of(font_id which);

} // namespace vantle::detail
