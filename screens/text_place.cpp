/*
 * Turns a place for text into drawing calls and measurements. draw and bounds both go through
 * style, so a text is measured with the same font, wrapping and spacing that it is drawn with.
 */
#include "screens/text_place.h"

#include "screens/fonts.h"

namespace vantle {

text_style text_place::style(colour ink, double alpha) const {
    return {.font = font_for_language(font),
            .ink = ink,
            .across = across,
            .wrap_width = wrap_width,
            .line_spacing = line_spacing,
            .alpha = alpha};
}

rect text_place::bounds(std::string_view text) const {
    const point size = text_size(text, style());
    // The alignment decides how much of the width lies left of the anchor: a centred text 40 wide
    // at x 240 spans 220 to 260.
    const double share_to_the_left = across == halign::left     ? 0
                                     : across == halign::centre ? 0.5
                                                                : 1;
    const point corner{at.x - size.x * share_to_the_left, at.y};
    return {corner, corner + size};
}

void text_place::draw(std::string_view text, colour ink, double alpha) const {
    draw_text(text, at, style(ink, alpha));
}

void text_place::type(std::string_view text, int characters, colour ink) const {
    // Popups pass counts of zero or less before their typing starts, and nothing is drawn for
    // those.
    if (characters > 0) draw(first_characters(text, characters), ink);
}

} // namespace vantle
