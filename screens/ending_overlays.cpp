
/*
 * Leads into the ending and out of it. After the last boss has gone, a fade counted in frames
 * darkens the room, hides the HUD and moves on to the ending room. There, once the closing lines
 * have been read, a second fade brings up the thanks, and a press records the ending and returns
 * to the logo.
 */
#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/big_boss_death.h"
#include "core/game_system.h"
#include "core/text.h"

#include "screens/ending.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "upgrades/upgrade_reset.h"

namespace vantle {
namespace {

// In frames of the final fade.
constexpr int hud_hidden_after = 110;
constexpr double opaque_at = 400;
constexpr int ending_follows_after = 960;

bool dismissed() {
    const auto& g = game();
    return any_key_pressed() || g.gamepad_a || g.gamepad_x || g.gamepad_b || touch_held(0);
}

// Order matters: good_ending takes the old bad_ending before that is set. The first ending leaves
// good_ending false and bad_ending true; the second makes both true.
void record_ending() {
    auto& g = game();
    g.good_ending = g.bad_ending;
    g.bad_ending = true;
    g.this_run_time = 0;
    g.this_biome_time = 0;
    upgrade_reset();
}

} // namespace

void draw_final_fade() {
    auto& g = game();
    if (current_room() != room_big_boss_3 || g.room_time <= 500) return;
    // The fade holds off until both the boss and its death scene are gone.
    if (exists<big_boss>() || exists<big_boss_death>()) return;

    ++g.final_transition_alpha;
    // Fully dark at frame 400, though the room changes only after 960.
    fill_rect(whole_room, ink::dusk, std::min(g.final_transition_alpha / opaque_at, 1.0));
    if (g.final_transition_alpha > hud_hidden_after) g.draw_hud = false;
    if (g.final_transition_alpha > ending_follows_after) go_to_room(room_ending);
}

void draw_closing_screen() {
    auto& g = game();
    const auto* darkness = first<black_screen_ending>();
    if (current_room() != room_ending || !darkness) return;

    if (darkness->all_read()) ease(g.ending_screen_alpha, 1, 0.01);
    fill_rect(whole_room, ink::dusk, g.ending_screen_alpha);
    // Presses made before the screen is nearly opaque are ignored, so a key held during the lines
    // can't skip the thanks.
    if (g.ending_screen_alpha <= 0.95) return;

    const int outlook =
        g.bad_ending ? text_row::true_ending_outlook : text_row::first_ending_outlook;
    places::ending_thanks.draw(get_string_coord(text_row::ending_thanks, 1));
    places::ending_outlook.draw(get_string_coord(outlook, 1), ink::gold);
    if (!dismissed()) return;
    // Recorded on the way out, because bad_ending still selects the outlook text above until then.
    record_ending();
    go_to_room(room_logo);
}

} // namespace vantle
