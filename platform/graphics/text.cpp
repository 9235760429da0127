/*
 * Decodes UTF-8, breaks text into lines and draws it glyph by glyph through `draw_stamp`.
 * `wrap_text` peels off one line at a time with `first_line_length`; `text_size` and `draw_text`
 * both build on it, so measuring and drawing agree on the breaks. Layout is unscaled: scale and
 * angle come in only when a glyph is stamped.
 */
#include "platform/text.h"

#include "platform/graphics/fonts.h"
#include "platform/graphics/pen.h"

#include <bit>

namespace vantle {
namespace {

/// Reads the character at `index` and moves past it. A faulty byte reads as itself.
char32_t next_character(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    // The leading one bits give the length of a sequence. C3 A9 has two, and 3 << 6 | 0x29 is
    // 0xE9, é. A stray continuation byte has one, and a sequence may be cut off by the end of the
    // text; both return the lead byte alone.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || index + length - 1 > text.size()) return lead;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) character = character << 6 | (text[index++] & 0x3f);
    return character;
}

bool is_wide(char32_t character) {
    return character >= 0x2e80;
}

/// Chinese and Japanese break anywhere, but closing marks stay with what they close. French sets a
/// space before some marks, which is no place for a break either.
bool may_break_between(char32_t before, char32_t after) {
    constexpr std::u32string_view closing =
        U" ,.!?:;)%»…、。，．！？：；）」』】”ーっゃゅょぁぃぅぇぉッャュョァィゥェォ々";
    constexpr std::u32string_view opening = U"(（「『【“";
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    return before == U' ' || is_wide(before) || is_wide(after);
}

int width_of(std::string_view line, const detail::font& font) {
    int width = 0;
    for (std::size_t i = 0; i < line.size();) width += font[next_character(line, i)].advance;
    return width;
}

/// The bytes of `text` that make its first line.
std::size_t first_line_length(std::string_view text, const detail::font& font, double limit) {
    // 0 means that no break is known yet, since a break at the very start would give an empty
    // line.
    std::size_t last_break = 0;
    char32_t before = 0;
    int width = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        const char32_t character = next_character(text, index);
        if (character == U'\n') return start;
        if (may_break_between(before, character)) last_break = start;
        width += font[character].advance;
        // Spaces may hang over the limit, as `wrap_text` trims them. The first character is taken
        // however wide it is, so that each wrapped line makes progress. With a limit of 50 and
        // advances of 10, "ab cdefg" overflows at e and returns 3, the break before c.
        if (limit > 0 && width > limit && character != U' ' && start > 0)
            return last_break > 0 ? last_break : start;
        before = character;
    }
    return text.size();
}

double spacing_of(const text_style& style) {
    return style.line_spacing > 0 ? style.line_spacing : detail::font_of(style.font).line_height;
}

// `wrap_text` gives at least one line, so the subtraction cannot wrap round. Three lines with
// spacing 20 and line height 16 make 56.
double height_of(std::size_t lines, const text_style& style) {
    return static_cast<double>(lines - 1) * spacing_of(style) +
           detail::font_of(style.font).line_height;
}

/// How far before the anchor a text of `size` begins: nothing, half of it or all of it.
template <class Alignment>
double lead_for(Alignment alignment, double size) {
    return std::floor(size * static_cast<int>(alignment) / 2);
}

} // namespace

// The lines are views into `text`, which must outlive them. Empty text gives one empty line, and a
// final newline is followed by one.
std::vector<std::string_view> wrap_text(std::string_view text, const text_style& style) {
    const detail::font& font = detail::font_of(style.font);
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t length = first_line_length(text, font, style.wrap_width);
        const std::string_view line = text.substr(0, length);
        if (length == text.size()) {
            lines.push_back(line);
            return lines;
        }
        // If there is nothing but spaces, npos + 1 is 0 and the line becomes empty.
        lines.push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
        text.remove_prefix(text[length] == '\n' ? length + 1 : length);
    }
}

point text_size(std::string_view text, const text_style& style) {
    const auto lines = wrap_text(text, style);
    int width = 0;
    for (const std::string_view line : lines)
        width = std::max(width, width_of(line, detail::font_of(style.font)));
    return {width, height_of(lines.size(), style)};
}

void draw_text(std::string_view text, point at, const text_style& style) {
    if (!detail::pen.target) return;
    const detail::font& font = detail::font_of(style.font);
    const sprite_style look{style.xscale, style.yscale, style.angle, style.ink, style.alpha};
    const auto lines = wrap_text(text, style);
    point cursor{0, -lead_for(style.down, height_of(lines.size(), style))};
    for (const std::string_view line : lines) {
        cursor.x = -lead_for(style.across, width_of(line, font));
        for (std::size_t i = 0; i < line.size();) {
            const detail::glyph& shape = font[next_character(line, i)];
            // Each glyph is stamped at the same point with its offset in the anchor, so scale and
            // angle act on the text as a whole, about `at`.
            detail::draw_stamp({.art = shape.art, .anchor = -(cursor + shape.corner)}, at, look);
            cursor.x += shape.advance;
        }
        cursor.y += spacing_of(style);
    }
}

bool has_glyph(font_id font, char32_t character) {
    return detail::font_of(font).glyphs.contains(character);
}

std::u32string characters_of(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) characters += next_character(text, i);
    return characters;
}

int character_count(std::string_view text) {
    return static_cast<int>(characters_of(text).size());
}

// Cuts between characters, not inside a sequence; a count of 0 or less gives an empty view.
std::string_view first_characters(std::string_view text, int count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) next_character(text, end);
    return text.substr(0, end);
}

} // namespace vantle
