/*
 * Checks, in all languages, that the texts fit their places on the screen, have glyphs for their
 * characters and are short enough to be typed out in time. A table pairs text rows and columns
 * with a place, a box and a longest length, and one loop puts each pair through the same checks.
 * The strings are measured without being drawn. The table depends on the current language, so a
 * test must set that before asking for it. Text that is not translated is checked for glyphs only,
 * at the end.
 */
#include "tests/support/game_test.h"

#include "core/text.h"
#include "screens/fonts.h"
#include "screens/layout.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "upgrades/catalogue.h"

#include <vector>

namespace vantle {
namespace {

// Stands for no limit, for texts that do not vanish while they are being typed.
constexpr int any_length = 1000;

/// Texts that share a place on the screen.
struct text_use {
    // Each row is checked with each of the columns, so a use may only join columns that share the
    // place and the box.
    std::vector<int> rows;
    std::vector<int> columns;
    text_place place;
    rect box = visible_area;
    int longest = any_length; ///< Characters typed, with time left to read, before the text goes.
};

// The second argument is a number of rows and not the last row: rows_from(5, 3) gives 5, 6 and 7.
std::vector<int> rows_from(int first, int how_many) {
    std::vector<int> rows;
    for (int row = first; row < first + how_many; ++row) rows.push_back(row);
    return rows;
}

// Upgrades without a text are left out, as their row is a marker and not a place in the string
// table.
std::vector<int> upgrade_rows() {
    std::vector<int> rows;
    for (int key = 0; key < upgrade_key_count; ++key) {
        const int row = look_up(static_cast<upgrade_key>(key)).text_row;
        if (row != catalogue_row::no_text) rows.push_back(row);
    }
    return rows;
}

// Built anew for each call, because the place and box of the descriptions depend on whether the
// current language is a wide one. Adding a text to the game means adding its rows here, or nothing
// checks its fit.
std::vector<text_use> text_uses() {
    using namespace text_row;
    constexpr rect framed_box{120, 94, 356, 151};
    // Stands for all rows of the menu. The boxes that go with it are given for this same position,
    // so the two have to be moved together.
    const text_place menu_row = places::menu_row.moved_to({240, 64});
    constexpr text_place offer_name{font_upgrade, {240, 175}, halign::centre, 220, 12};
    // A page stays for 210 characters' time. A popup is complete before a jump can end it.
    return {
        {rows_from(first_intro_page, 6), {1, 2}, places::intro_page, {110, 120, 370, 228}, 150},
        {{skip_prompt}, {1}, places::skip_prompt, {120, 200, 360, 260}},
        {{start_prompt}, {1}, places::start_prompt, {120, 200, 360, 253}},
        {{phone_store_link, social_link}, {1}, places::link_label.moved_to({56, 150})},
        {{map_tutorial}, {2}, places::popup, {120, 94, 356, 145}, 170},
        {{minibosses_cleared}, {1}, places::popup, framed_box, 200},
        {{reward_room}, {1, 2}, places::popup, framed_box, 160},
        {rows_from(first_shard, 4), {1}, places::shard_popup, framed_box, 125},
        {rows_from(first_bonus, 4), {1}, places::shard_popup, framed_box, 125},
        // The two speakers can stand as little as 60 pixels apart.
        {rows_from(first_dialogue_line, 11),
         {1},
         places::dialogue.moved_to({240, 100}),
         {130, 100, 351, 160}},
        {rows_from(first_boss_name, 4),
         {1},
         places::boss_name.moved_to({205, 15}),
         {205, 14, 323, 27}},
        {rows_from(first_world_name, 5), {1}, places::biome_name, {90, 95, 390, 139}},
        {{loading}, {1}, places::loading.moved_to({240, 85})},
        {{travel, back}, {1}, places::map_action},
        {{move_on_map}, {1}, places::map_stick_hint.moved_to({90, 120})},
        {{aim_assist_on, aim_assist_off}, {1}, places::aim_assist, {366, 240, 464, 254}},
        {{resume, options, quit, back_to_title, back_to_castle, back},
         {1},
         menu_row,
         {165, 59, 315, 81}},
        // Between the arrows.
        {{effects_volume, music_volume, language, language_name, screen_shake, on, off},
         {1},
         menu_row,
         {195, 59, 285, 81}},
        {upgrade_rows(),
         {2},
         wide_language() ? places::wide_description : places::description,
         wide_language() ? rect{120, 14, 410, 60} : rect{342, 200, 464, 266}},
        {upgrade_rows(), {1}, offer_name, {150, 175, 330, 189}},
        {upgrade_rows(), {2}, offer_name.moved_to({240, 195}), {120, 190, 355, 240}},
        {{7}, {1}, offer_name, {215, 175, 265, 189}},
        {{112}, {1, 2}, offer_name},
        {rows_from(first_ending_line, 4), {1, 2}, places::ending_line},
        {{ending_thanks}, {1}, places::ending_thanks},
        {{first_ending_outlook, true_ending_outlook}, {1}, places::ending_outlook},
        {rows_from(credits_heading, 6),
         {1},
         places::credits.moved_to({240, 35}),
         {120, 14, 360, 50}},
    };
}

// Line breaks need no glyph. A missing one does not end the loop, so a single run reports all the
// characters that the font lacks.
void expect_glyphs(std::string_view text, font_id font) {
    for (const char32_t character : characters_of(text))
        EXPECT_TRUE(character == U'\n' || has_glyph(font, character))
            << "no glyph for U+" << std::hex << static_cast<int>(character) << " in " << text;
}

// Edges may touch: a text exactly as wide as its box still fits.
bool holds(const rect& box, const rect& inner) {
    return inner.left >= box.left && inner.right <= box.right && inner.top >= box.top &&
           inner.bottom <= box.bottom;
}

// None of the checks stops the others, so one run shows everything wrong with a text. The trace
// names its row and column, as the loops above it would otherwise leave no hint of which text
// failed.
void expect_fit(const text_use& use, int row, int column) {
    const std::string& text = get_string_coord(row, column);
    SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + text);
    // The area the text takes up once it is laid out in this place. It has to lie in the visible
    // area as well as in its box, since a box may itself reach past the edge of the screen.
    const rect covered = use.place.bounds(text);
    EXPECT_FALSE(text.empty());
    expect_glyphs(text, use.place.style().font);
    EXPECT_TRUE(holds(use.box, covered) && holds(visible_area, covered))
        << "it covers " << covered.width() << " by " << covered.height();
    // Counts characters and not bytes, which differ as soon as a letter has an accent.
    EXPECT_LE(character_count(text), use.longest);
}

struct texts_in_language : game_test, testing::WithParamInterface<int> {};

TEST_P(texts_in_language, none_is_missing_cut_off_or_gone_before_it_is_typed) {
    game().language = GetParam();
    for (const text_use& use : text_uses())
        for (const int row : use.rows)
            for (const int column : use.columns) expect_fit(use, row, column);
}

TEST_P(texts_in_language, no_word_of_a_description_is_split_across_lines) {
    game().language = GetParam();
    // Wide languages use another place for their descriptions, so wrapping in this style says
    // nothing about them.
    if (wide_language()) return;
    for (const int row : upgrade_rows()) {
        const std::string& text = get_string_coord(row, 2);
        for (const std::string_view line : wrap_text(text, places::description.style())) {
            // The lines are views into the text itself, so the distance between the pointers gives
            // where a line ends. In "red hat" broken after "red" it is 3, and text[3] is the
            // space. A break inside "hat" would find a letter there and fail.
            const auto end = static_cast<std::size_t>(line.data() + line.size() - text.data());
            EXPECT_TRUE(end == text.size() || text[end] == ' ' || text[end] == '\n') << text;
        }
    }
}

// Range leaves out its upper end, so the + 1 brings in the language numbered max_languages.
INSTANTIATE_TEST_SUITE_P(all, texts_in_language, testing::Range(0, settings::max_languages + 1));

using untranslated_texts = game_test;

TEST_F(untranslated_texts, have_all_their_characters) {
    // These texts are written out here by hand. A new character in one of them has to be added to
    // its line, or it goes unchecked. The digits are listed in full because the numbers shown
    // change during play.
    expect_glyphs("LVL. MAX 0123456789", font_hud);
    expect_glyphs(settings::version, font_hud);
    expect_glyphs("-0123456789", font_player_hp);
    expect_glyphs("© the Vantle team / +.0123456789 JOIN THE DISCORD", font_upgrade);
    expect_glyphs("0123456789:. %", font_all_support_small);
}

} // namespace
} // namespace vantle
