/*
 * Runs and draws the text popups that explain the map, cleared minibosses, bonuses, rewards and
 * shards. Each has a clock in the game's state and a constant pace that says how fast the clock
 * runs and when the box, its text and the skip begin. A popup first checks its own conditions,
 * then calls advance, and draws only if that returns true. While the conditions fail the clock
 * stands still, so an interrupted popup goes on from where it stopped.
 */
#include "assets.h"
#include "bosses/boss_object.h"
#include "core/button_prompts.h"
#include "core/game_system.h"
#include "core/text.h"
#include "enemies/bullet.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "player/touch_buttons.h"
#include "player/tutorial_orb.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/lighting.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "upgrades/upgrade_get.h"
#include "world/combat_trigger.h"
#include "world/map_mobile.h"
#include "world/prize.h"

#include <array>

namespace vantle {
namespace {

/// A clock set to this has ended its popup.
constexpr double ended = 900;
constexpr double box_alpha = 0.75;

struct pace {
    double step;         ///< Added to the clock every frame.
    double skippable_at; ///< Above this a jump ends the popup.
    double shown_from;
    double shown_until;
    double typed_from;

    /// Runs the clock for a frame and tells whether the popup shows.
    bool advance(double& clock) const {
        // The clock moves even while the popup is hidden, which is what carries it to shown_from.
        // The skip sets it to the ended value, which is no longer below shown_until, so the popup
        // vanishes in the same frame.
        clock += step;
        if (exists<player_hook>() && is_above(clock, skippable_at)) clock = ended;
        return is_above(clock, shown_from) && is_below(clock, shown_until);
    }

    // One character for every two units of the clock: with typing from 150, a clock at 190 gives
    // 20. Before typed_from the count is zero or negative, and callers have to cope with that.
    int characters(double clock) const { return rounded(clock - typed_from) / 2; }
};

constexpr pace map_tutorial_pace{1.4, 490, 0, ended, 150};
constexpr pace minibosses_pace{1.4, 390, 200, ended, 250};
constexpr pace bonus_pace{0.6, 300, 30, ended, 100};
// The only pace that closes well before the ended value: from 30 to 500 at 0.6 a frame is about
// 783 frames on show.
constexpr pace reward_pace{0.6, 350, 30, 500, 100};
constexpr pace shard_pace{0.6, 350, 30, ended, 100};

void light_up_popup() {
    circle_of_light(260, 280, room_centre);
}

void draw_plain_box(double bottom) {
    light_up_popup();
    fill_rect(pixel_span(120, 94, 355, bottom), black, box_alpha);
}

// Widens from the middle toward a half width of 118, where the fill spans 119 to 355 and the
// outline 118 to 356. The half width is kept in the game's state and shared by the reward, bonus
// and shard popups.
void draw_framed_box() {
    light_up_popup();
    double& half = game().text_rectangle;
    ease(half, 118, 0.1);
    fill_rect(pixel_span(237 - half, 94, 237 + half, 150), black, box_alpha);
    outline_rect(pixel_span(236 - half, 93, 238 + half, 151), white, box_alpha);
}

void click_framed_popup(double clock, std::string_view text) {
    const bool typing = is_above(clock, 90) && is_below(clock - 120, character_count(text));
    // The clock grows in steps of 0.6, and such sums can end a hair below a whole number; the
    // tolerance keeps floored from then taking the number before.
    if (typing && floored(clock + tolerance) % 4 == 0) play_sound(snd_type_text);
}

/// The text about the shard taken last, from the four rows that begin at `first_row`.
std::string_view shard_text(int first_row) {
    constexpr std::array row_of_kind{0, 1, 3, 2};
    const int kind = game().meta_upg_to_show;
    if (kind == 0) return {};
    return get_string_coord(first_row + row_of_kind.at(kind - 1), 1);
}

void run_shard_popup(double& clock, const pace& its_pace, int first_row) {
    if (!its_pace.advance(clock)) return;
    draw_framed_box();
    const auto text = shard_text(first_row);
    places::shard_popup.type(text, its_pace.characters(clock), ink::gold);
    click_framed_popup(clock, text);
}

bool room_is_quiet() {
    return !exists<boss_object>() && !exists<enemy_parent>() && !game().map_toggle;
}

void draw_map_tutorial() {
    auto& g = game();
    const bool altar_emptied = g.is_upgrade_room && !exists<upgrade_get>() && !exists<bullet>();
    // Shown in runs 0 and 1 only, once the upgrade and the bullets are gone from the upgrade room.
    if (!altar_emptied || !room_is_quiet() || g.runs > 1) return;
    double& clock = g.map_tut_text_timer;
    if (!map_tutorial_pace.advance(clock)) return;

    draw_plain_box(144);
    const auto& text = get_string_coord(text_row::map_tutorial, 2);
    places::popup.type(text, map_tutorial_pace.characters(clock));
    // The map buttons count the frames for which this popup is on show.
    for (auto& button : all<map_mobile>()) ++button.tut_timer;

    const bool typing = is_above(clock, 130) && is_below(clock - 120, character_count(text) + 90);
    if (typing && rounded(clock) % 4 == 0) play_sound(snd_type_text);
}

void draw_minibosses_cleared() {
    auto& g = game();
    const bool all_beaten = g.miniboss_defeated_biome == g.bosses_to_defeat;
    if (!g.is_miniboss_room || !room_is_quiet() || !all_beaten) return;
    double& clock = g.minib_defeated_text_timer;
    if (!minibosses_pace.advance(clock)) return;

    draw_plain_box(150);
    draw_sprite(joystick_icons().button_y, 0, {240, 80});
    places::popup.type(get_string_coord(text_row::minibosses_cleared, 1),
                       minibosses_pace.characters(clock));
}

void draw_bonus_popup() {
    auto& g = game();
    // At zero the clock is not running; it has to be set above zero elsewhere to start the popup.
    if (g.meta_upg_collected_time <= 0) return;
    // The bonus replaces the popup of the shard that completed it.
    g.shard_collected_time = 0;
    run_shard_popup(g.meta_upg_collected_time, bonus_pace, text_row::first_bonus);
}

void draw_reward_popup() {
    auto& g = game();
    double& clock = g.puzzle_room_time;
    // Past 500 the clock is left alone. A skip puts it at 900, which also ends up here from the
    // next frame on.
    if (clock <= 0 || !is_below(clock, reward_pace.shown_until)) return;
    if (!reward_pace.advance(clock)) return;

    draw_framed_box();
    // The text is renewed only while the prize or the trigger exists. After that the box keeps the
    // text stored last, so it does not go blank when the prize is taken.
    if (exists<prize>() || exists<combat_trigger>()) {
        g.puzzle_description = get_string_coord(text_row::reward_room, exists<prize>() ? 2 : 1);
        // The box opens at 30 but typing starts at 100, so the count is negative in between and is
        // raised to 0.
        g.puzzle_text =
            first_characters(g.puzzle_description, std::max(reward_pace.characters(clock), 0));
    }
    places::popup.draw(g.puzzle_text, ink::gold);
    click_framed_popup(clock, g.puzzle_description);
}

void draw_shard_popup() {
    double& clock = game().shard_collected_time;
    if (clock > 0) run_shard_popup(clock, shard_pace, text_row::first_shard);
}

} // namespace

// The bonus has to run before the shard popup: it zeroes the shard's clock, and draw_shard_popup
// then finds nothing to show in the same frame.
void draw_popups() {
    draw_map_tutorial();
    draw_minibosses_cleared();
    draw_bonus_popup();
    draw_reward_popup();
    draw_shard_popup();
}

// In the hub of the very first run, advances the timer of the button that the first tutorial orb
// is about: the jump button for orbs below 4, the throw button from 4 on. Without an orb or the
// button nothing happens.
void pulse_first_run_buttons() {
    constexpr int first_throwing_orb = 4;
    if (current_room() != room_HUB_HUB || game().runs != 0 || !exists<player>()) return;
    const auto* orb = first<tutorial_orb>();
    if (!orb) return;

    touch_button* button = first<throw_button>();
    if (orb->tut_id < first_throwing_orb) button = first<jump_button>();
    if (button) ++button->door_timer;
}

} // namespace vantle
