/*
 * Picks fonts by the language number in the game state: 3 and 4 swap three fonts for
 * wide-character ones, and other fonts come back unchanged.
 */
#include "screens/fonts.h"

#include "assets.h"
#include "core/game_system.h"

namespace vantle {

bool wide_language() {
    constexpr int chinese = 3;
    constexpr int japanese = 4;
    return game().language == chinese || game().language == japanese;
}

font_id font_for_language(font_id font) {
    if (!wide_language()) return font;
    if (font == font_tutorial) return font_tutorial_all;
    if (font == font_area_name) return font_title_all;
    if (font == font_menu) return font_all_support_small;
    return font;
}

} // namespace vantle
