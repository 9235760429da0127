
/*
 * Plays the story one step per draw call, and only in the intro room. The page number picks the
 * phase: page 0 clears a dark cover, the pages after it type themselves out, and the exit page
 * brings the cover back and counts frames until the hub opens. Page, clock and cover opacity live
 * in the game state, so they persist between calls.
 */
#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

namespace vantle {
namespace {

constexpr double typing_speed = 0.5;
constexpr double page_span = 210;
constexpr int fade_out_frames = 390;

// A page lasts 420 calls, since the clock gains 0.5 each time and turns the page at 210. On the
// exit page the clock runs on but turns nothing.
void turn_page_when_due(intro_state& intro) {
    intro.intro_text_timer += typing_speed;
    if (intro.intro_page >= intro.intro_exit_page || intro.intro_text_timer < page_span) return;
    intro.intro_text_timer = 0;
    ++intro.intro_page;
}

void type_page(const game_system& g) {
    const int intro_column = g.bad_ending ? 2 : 1;
    const auto& text =
        get_string_coord(text_row::first_intro_page + g.intro_page - 1, intro_column);
    // The clock doubles as a count of typed characters, so it is compared with the length of the
    // text.
    const double clock = g.intro_text_timer;
    places::intro_page.type(text, rounded(clock), g.bad_ending ? ink::red : ink::gold);

    const bool typing = clock > 1 && clock < character_count(text);
    if (typing && rounded(clock) % 3 == 0 && !is_playing(snd_type_text)) play_sound(snd_type_text);
}

void fade_cover(intro_state& intro, double toward, double rate) {
    ease(intro.intro_fade_alpha, toward, rate);
    fill_rect(whole_room, ink::night, intro.intro_fade_alpha);
}

} // namespace

void draw_intro() {
    if (current_room() != room_intro_intro) return;
    auto& g = game();
    g.this_biome_time = 0;
    if (g.room_time > 0) turn_page_when_due(g);

    if (g.intro_page == 0) {
        fade_cover(g, 0, 0.019);
    } else if (g.intro_page < g.intro_exit_page) {
        type_page(g);
    } else {
        fade_cover(g, 1, 0.017);
        // The equality test asks for the room change once, on the 390th frame of this phase.
        if (++g.intro_exit_time == fade_out_frames) go_to_room(room_HUB_HUB);
    }
}

} // namespace vantle
