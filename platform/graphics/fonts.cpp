/*
 * Reads the fonts listed in fonts.txt into one table, which `font_of` indexes by id, so
 * `load_fonts` has to run first. The table is kept until the asset folder changes; a reload
 * replaces it and ends references to the old fonts.
 */
#include "platform/graphics/fonts.h"

#include "platform/asset_lines.h"
#include "platform/lifecycle.h"

#include <utility>

namespace vantle::detail {

namespace {

constexpr int largest_glyph = 256;

std::vector<font> fonts;
std::filesystem::path loaded_from;

/// '#' is ink, '+' a darker shade of it and 'o' a black edge.
pixel pixel_for(char mark) {
    return mark == '#' ? 0xffffffff : mark == '+' ? 0xffb0b0b0 : mark == 'o' ? 0xff000000 : 0;
}

/// The first line holds the line height; each further one "CODE ADVANCE LEFT TOP WIDTH HEIGHT
/// MARKS".
font read_font(std::string_view name) {
    font read;
    asset_lines file{"fonts/" + std::string{name} + ".txt"};
    if (file.next()) read.line_height = file.whole(1, largest_glyph);
    while (file.next()) {
        glyph& shape = read.glyphs[file.number<std::uint32_t>()];
        shape.advance = file.number<int>();
        // Braces evaluate from left to right, which keeps the reads in the order of the line.
        shape.corner = {file.number<int>(), file.number<int>()};
        shape.art = {file.whole(0, largest_glyph), file.whole(0, largest_glyph)};
        const std::string_view marks = file.rest();
        // A glyph of 5 by 7 needs 35 marks. The check must come first, as `transform` writes a
        // pixel for every mark.
        if (marks.size() != shape.art.pixels.size()) file.fail("a glyph has the wrong size");
        std::ranges::transform(marks, shape.art.pixels.begin(), pixel_for);
    }
    return read;
}

} // namespace

const glyph& font::operator[](char32_t character) const {
    // Static, because a reference to it is returned when even the question mark is lacking.
    static const glyph nothing;
    auto found = glyphs.find(character);
    if (found == glyphs.end()) found = glyphs.find(U'?');
    return found != glyphs.end() ? found->second : nothing;
}

void load_fonts() {
    if (loaded_from == asset_path("")) return;
    // Cleared until all is read, so that a load cut short by an exception is not taken for
    // complete.
    loaded_from.clear();
    // Id 0 is an empty font; the first one listed gets id 1.
    fonts.assign(1, {});
    for (asset_lines index{"fonts.txt"}; index.next();) fonts.push_back(read_font(index.word()));
    loaded_from = asset_path("");
}

const font& font_of(font_id which) {
    return fonts[static_cast<std::size_t>(which)];
}

} // namespace vantle::detail
