/*
 * Runs the talk before the final boss of the first loop, with all its progress kept in the game
 * state. A frame turns the page if it is due, draws the box, then types the line over it. The box
 * uses the position and text length that typing stored in the frame before, so those lag by one
 * frame. Page 0 means not begun, and a page past the last means the talk is over.
 */
#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/player_hook.h"
#include "screens/fonts.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/speakers.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

#include <array>

namespace vantle {
namespace {

enum class speaker { boss, hero };

// One entry for each line, in order. The number of entries also sets the last page, so a line
// added to the texts needs its speaker here.
constexpr std::array speakers{speaker::boss, speaker::hero, speaker::boss, speaker::hero,
                              speaker::hero, speaker::boss, speaker::boss, speaker::boss,
                              speaker::hero, speaker::boss, speaker::hero};
constexpr int last_page = speakers.size();
constexpr double typing_speed = 0.6;
/// How far the clock runs on after a line's last character.
constexpr int reading_time = 180;

bool is_line(int page) {
    return page >= 1 && page <= last_page;
}

const std::string& line_of(int page) {
    return get_string_coord(text_row::first_dialogue_line + page - 1, 1);
}

// A page lasts for its characters plus the reading time: 60 characters make a span of 240, or 400
// frames at 0.6 a frame. After a turn the clock restarts and its next value, 0.6, rounds to 1. A
// speed below 0.5 would round to 0, which counts as due, and pages would flick by.
void turn_page_when_due(dialogue_state& talk) {
    talk.final_boss_dialog_time += typing_speed;
    const int span = talk.f_text_lenght + reading_time;
    if (rounded(talk.final_boss_dialog_time) % span != 0) return;
    // The last line stays up until the hero jumps.
    if (talk.final_boss_dialog_page >= last_page) return;
    talk.f_textbox_height = 0;
    talk.final_boss_dialog_time = 0;
    ++talk.final_boss_dialog_page;
}

void draw_box(dialogue_state& talk) {
    const double extra = wide_language() ? 35 : 0;
    // Half a pixel a character is too little for a short line, so the text's own height is a floor.
    const double needed =
        places::dialogue.bounds(line_of(talk.final_boss_dialog_page)).height() + 2;
    // 90 characters ask for 45 pixels. The wide-language extra is taken off the floor because it
    // is added again when the box is drawn.
    const double target = std::max(talk.f_text_lenght / 30.0 * 15, needed - extra);
    // The box only grows within a page; turning the page is what sets it back to 0.
    if (is_below(talk.f_textbox_height, target)) ease(talk.f_textbox_height, target, 0.2);

    const rect box = pixel_span(-110, 0, 110, talk.f_textbox_height + extra);
    fill_rect(box.moved({talk.final_tx_x, talk.final_tx_y}), black, 0.8);
}

void follow_speaker(dialogue_state& talk, speaker who) {
    const instance* anchor = first<speaker_render>();
    if (who == speaker::boss) anchor = first<player_speaker_render>();
    // Without an anchor the text stays where the last one put it.
    if (!anchor) return;
    talk.final_tx_x = anchor->x;
    talk.final_tx_y = anchor->y;
}

// Needs a page that is_line accepts: page 0 would index the speakers at -1, and at() would throw.
void type_line(dialogue_state& talk) {
    const speaker who = speakers.at(talk.final_boss_dialog_page - 1);
    follow_speaker(talk, who);

    const auto& text = line_of(talk.final_boss_dialog_page);
    const double clock = talk.final_boss_dialog_time;
    places::dialogue.moved_to({talk.final_tx_x, talk.final_tx_y})
        .type(text, rounded(clock), who == speaker::boss ? ink::crimson : white);
    // Stored for the next frame's page turn and box height.
    talk.f_text_lenght = character_count(text);

    const bool typing = is_above(clock, 1) && is_below(clock, talk.f_text_lenght);
    if (typing && rounded(clock) % 4 == 0) play_sound(snd_type_text);
}

} // namespace

void draw_final_dialogue() {
    auto& g = game();
    if (!g.is_big_boss_room || g.world != last_world || g.bad_ending) return;

    if (g.room_time > 60) turn_page_when_due(g);
    if (is_line(g.final_boss_dialog_page)) draw_box(g);
    // The hero's first jump cuts the talk short.
    if (exists<player_hook>()) g.final_boss_dialog_page = last_page + 1;
    // Asked again, since the jump may just have ended the talk.
    if (is_line(g.final_boss_dialog_page)) type_line(g);
}

} // namespace vantle
