#pragma once

#include "platform/colour.h"
#include "platform/draw.h"
#include "platform/ids.h"
#include "platform/maths.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantle {

// All text is UTF-8.

enum class halign { left, centre, right };
enum class valign { top, middle, bottom };

struct text_style {
    font_id font = font_id::none;
    colour ink = white;
    halign across = halign::left;
    valign down = valign::top;
    double wrap_width = 0;   ///< 0 breaks lines only at line feeds.
    double line_spacing = 0; ///< From one line's top to the next; 0 takes the font's own.
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double alpha = draw_alpha();
};

void draw_text(std::string_view text, point at, const text_style& style);

/// The size that `draw_text` would cover, before scaling and turning.
point text_size(std::string_view text, const text_style& style);
/// The lines that `draw_text` would show. They break at spaces and between Chinese or Japanese
/// characters, and inside a word only when it is wider than the line.
std::vector<std::string_view> wrap_text(std::string_view text, const text_style& style);

bool has_glyph(font_id font, char32_t character);

/// Characters, not bytes.
int character_count(std::string_view text);
std::string_view first_characters(std::string_view text, int count);
std::u32string characters_of(std::string_view text);

} // namespace vantle
