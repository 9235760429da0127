/*
 * Runs the pause panel from its flight in to its flight out. Creating it pauses the game;
 * destroying it saves the settings, resumes play and removes the touch buttons. Each frame moves
 * the panel, then reads touches and the row selection, which both end in show, change_setting,
 * leave or the destroying flag. That flag only asks for the flight out; fly destroys the panel
 * when it arrives. Turning a page resets swap_time, which times when new buttons are laid and when
 * they answer.
 */
#include "screens/pause_menu.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/save.h"
#include "player/player_exit_anim.h"
#include "player/touch_stick.h"
#include "screens/layout.h"

#include <array>

namespace vantle {
namespace {

constexpr point resting_place{240, 115};
constexpr double sound_pitch_of_flight = 1.3;

// In frames since a page was turned.
constexpr int buttons_laid_at = 15;
constexpr int touches_taken_after = 41;

/// The panel has rested for this long when its frame is complete.
constexpr int settling_frames = 15;

point off_screen_corner() {
    // Across and down are picked separately, which gives four possible corners.
    return {pick({-300, 700}), pick({235, -300})};
}

// Reports whether the value moved. With a highest value of 100, a step of 10 takes 95 to 100 and
// returns true; the next one stays at 100 and returns false.
bool step_within(int& value, int step, int highest) {
    const int before = value;
    value = std::clamp(value + step, 0, highest);
    return value != before;
}

/// Moves the setting of an options row one step up (1) or down (-1); false at the end of its range.
bool change_setting(int row, int way) {
    constexpr int volume_step = 10;
    auto& g = game();
    switch (row) {
    // On the options page the back row also carries the full-screen switch. A switch takes its
    // value from the direction, so it reports success even if it was already set that way.
    case pause_menu::back_row: g.fullscreen = way > 0; return true;
    case pause_menu::effects_row: return step_within(g.sfx_level, way * volume_step, g.max_volume);
    case pause_menu::music_row: return step_within(g.msc_level, way * volume_step, g.max_volume);
    case pause_menu::language_row: return step_within(g.language, way, g.max_languages);
    case pause_menu::shake_row: g.screenshake = way > 0; return true;
    default: return false;
    }
}

void give_up_run() {
    auto& g = game();
    // The run ends with full hit points and cleared clocks, so none of it carries over into the
    // hub.
    g.player_hp = g.player_max_hp;
    g.room_time = 0;
    g.this_biome_time = 0;
    go_to_room(room_HUB_HUB);
}

/// The exit row goes one step out: from a run to the castle, from there to the start, then out.
void leave() {
    // None of these ways destroys the menu, which is what otherwise saves the settings.
    save();
    if (current_room() == room_title)
        end_game();
    else if (current_room() == room_HUB_HUB)
        restart_game();
    else
        give_up_run();
}

} // namespace

void open_pause_menu() {
    // Keeps to one panel at a time, and to none during the hero's exit animation.
    if (exists<pause_menu>() || exists<player_exit_anim>()) return;
    create<pause_menu>(off_screen_corner(), controller_depth);
}

bool map_or_menu_open() {
    return game().map_toggle || exists<pause_menu>();
}

void mobile_menu_side_bt::on_create() {
    sprite = spr_mobile_menu_side_bt;
    alpha = 0.2;
}

void mobile_menu_side_bt::on_frame() {
    count_settled_touch();
}

void pause_menu::on_create() {
    sprite = spr_pause_menu;
    image_speed = 0;
    // With no width the panel stays unseen until unfold widens it.
    xscale = 0;
    game().gamestate = game_state::paused;
    // A second, separate pick, so the panel may leave by another corner than the one it came from.
    destination = off_screen_corner();
    // The touch that opened the menu must not press anything on it.
    for (auto& finger : all<swipe_1>()) finger.x = x + 80;
}

void pause_menu::on_frame() {
    depth = frontmost_depth;
    ++time;
    unfold();
    count_up(swap_time, 60);
    // Passed once per page. The old page's buttons stay until this moment.
    if (swap_time == buttons_laid_at) {
        play_sound(snd_menu_in, sound_pitch_of_flight);
        lay_touch_buttons();
    }
    // Buttons laid at 15 answer from 42 on, so a finger still down from the last page has time to
    // lift.
    if (swap_time > touches_taken_after) take_touches();
    fly();
    if (game().gamepad_b) destroying = true;

    get_input();
    // Moving comes before confirming, so a confirm in the same frame acts on the newly selected
    // row.
    step_selection();
    take_exit_touch();
    // No row answers while the panel flies out.
    if (kconfirm && !destroying) confirm_selection();
    if (!destroying) adjust_selection();
    if (kmenu) destroying = true;

    if (destroying && !audio_dest) play_sound(snd_menu_out, sound_pitch_of_flight);
    // Remembers this frame's state, so that the sound above plays only on the frame in which the
    // panel starts to leave.
    audio_dest = destroying;
}

// Rows count from 1 and the offsets from 0. At rest, with y at 115, row 1 lies at 39 and row 5 at
// 164; any other row makes at() throw.
double pause_menu::y_of_row(int row) const {
    constexpr std::array offsets{-76, -51, -16, 14, 49};
    return y + offsets.at(row - 1);
}

void pause_menu::unfold() {
    if (time <= 15) return;
    ease(xscale, 1, 0.75);
    ++enabled_time;
    // Selects the resume row again at 8, 12, 16 and 20, so a move made in between is overridden.
    if (enabled_time >= 8 && enabled_time <= 20 && enabled_time % 4 == 0) selected_row = resume_row;
}

void pause_menu::fly() {
    if (destroying) {
        // One matching coordinate is enough to end the flight. The test precedes the move, so the
        // panel goes on the frame after it arrives.
        if (about_equal(x, destination.x) || about_equal(y, destination.y)) destroy();
        ease_to(destination, 0.28);
    } else if (rounded(x) != resting_place.x && rounded(y) != resting_place.y) {
        game().map_toggle = false;
        ease_to(resting_place, 0.3);
    } else {
        image_speed = 1;
        // The count runs on while the panel rests, so the selection is set once and the player's
        // later moves stand.
        if (++moving_in == settling_frames) selected_row = back_row;
    }
    // The top of the room pulls it down, so it swoops in and out.
    if (rounded(y) < 32) ease(y, 32, 0.25);
}

void pause_menu::show(pause_page page) {
    menu_page = page;
    // Restarts the wait for both the new buttons and their touches.
    swap_time = 0;
}

void pause_menu::lay_touch_buttons() const {
    const auto lay = [this](menu_action action, int row, point offset) -> auto& {
        // One step nearer than the panel, so the button is not hidden behind it.
        auto& button = create<mobile_menu_side_bt>(point{x, y_of_row(row)} + offset, depth - 1);
        button.action = action;
        button.row = row;
        return button;
    };
    const auto lay_wide = [&](menu_action action, int row, double share = 1, double across = 0) {
        auto& button = lay(action, row, {across, 0});
        button.sprite = spr_mobile_menu_bt_big;
        button.xscale = share;
    };

    // The other page's buttons must go first, or both sets would answer.
    destroy_all<mobile_menu_side_bt>();
    if (menu_page == pause_page::main) {
        lay_wide(menu_action::resume, resume_row);
        lay_wide(menu_action::show_options, options_row);
        lay_wide(menu_action::leave, exit_row);
        return;
    }
    // Two buttons share this row: the way back in the middle and the narrower full-screen switch
    // 60 to its left.
    lay_wide(menu_action::show_main, back_row, 0.52);
    lay_wide(menu_action::switch_full_screen, back_row, 0.2, -60);
    for (int row = effects_row; row <= shake_row; ++row) {
        const int down = row == shake_row ? 8 : 0;
        // The same arrow picture serves both ways; a negative scale mirrors it for lowering.
        lay(menu_action::lower, row, {-60, down}).xscale = -1;
        lay(menu_action::raise, row, {60, down});
    }
}

void pause_menu::take_touches() {
    // Turning a page in this loop changes only menu_page and swap_time. The buttons are replaced
    // in a later frame, so the list being walked stays intact.
    for (const auto& button : all<mobile_menu_side_bt>()) {
        if (!button.tapped()) continue;
        switch (button.action) {
        case menu_action::resume: destroying = true; break;
        case menu_action::show_options: show(pause_page::options); break;
        case menu_action::show_main: show(pause_page::main); break;
        case menu_action::lower: change_setting(button.row, -1); break;
        case menu_action::raise: change_setting(button.row, 1); break;
        case menu_action::switch_full_screen: game().fullscreen = !game().fullscreen; break;
        // Left to take_exit_touch, so that one tap does not leave twice.
        case menu_action::leave: break;
        }
    }
}

/// Unlike the others, the exit button answers from the moment it is laid.
void pause_menu::take_exit_touch() const {
    for (const auto& button : all<mobile_menu_side_bt>())
        if (button.action == menu_action::leave && button.tapped()) leave();
}

void pause_menu::step_selection() {
    if (!kup && !kdown) return;
    play_sound(snd_map_beep);
    const bool main = menu_page == pause_page::main;
    const int top = main ? resume_row : back_row;
    const int bottom = main ? exit_row : shake_row;
    // A selection that is not on the current page stays put, though the beep has already sounded.
    if (selected_row < top || selected_row > bottom) return;
    // Both ends wrap: down from the last row leads to the first, and up from the first to the
    // last.
    if (kdown)
        selected_row = selected_row == bottom ? top : selected_row + 1;
    else
        selected_row = selected_row == top ? bottom : selected_row - 1;
}

void pause_menu::confirm_selection() {
    if (menu_page == pause_page::options) {
        // The other options rows answer to left and right, not to confirm.
        if (selected_row != back_row) return;
        show(pause_page::main);
        // Coming back, the selection rests on the row that opened the options.
        selected_row = options_row;
    } else if (selected_row == resume_row) {
        destroying = true;
    } else if (selected_row == options_row) {
        show(pause_page::options);
        selected_row = back_row;
    } else if (selected_row == exit_row) {
        leave();
    }
}

void pause_menu::adjust_selection() const {
    if (!kleft && !kright) return;
    // Right wins when both are pressed.
    const int way = kright ? 1 : -1;
    // The shake row changes silently. The others click only when change_setting reports success,
    // so a volume at the end of its range makes no sound.
    if (selected_row == shake_row)
        change_setting(shake_row, way);
    else if (menu_page == pause_page::options && change_setting(selected_row, way))
        play_sound(snd_type_text);
}

void pause_menu::on_animation_end() {
    // Before the panel has settled, the animation may loop freely.
    if (moving_in < settling_frames) return;
    // Images count from 0, so this is the last one. While the panel rests, fly sets the speed to 1
    // again each frame, so the picture is put back here whenever the animation ends.
    image = info(sprite).images - 1;
    image_speed = 0;
}

void pause_menu::on_outside_room() {
    // The panel also starts from an off-screen corner, so being outside counts only once it is
    // leaving.
    if (destroying) destroy();
}

void pause_menu::on_destroy() {
    // Settings changed in the menu are written here on an ordinary close; leave saves for itself.
    save();
    game().gamestate = game_state::playing;
    destroy_all<mobile_menu_side_bt>();
}

} // namespace vantle
