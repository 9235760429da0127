/*
 * Animates the title's letters and, through the first of them, runs the whole title screen. Each
 * letter needs spell to give it a picture and a goal; after that on_frame slides it in, or spins
 * it in if it is the first. Once the first letter has finished spinning, its on_draw shows the
 * texts, waits for a start input and then uses transition_time to time the bats, the wipe and the
 * room change.
 */
#include "screens/letter.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/pause_menu.h"
#include "screens/screenshake.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "screens/touch_to_start.h"
#include "world/bat_transition.h"

#include <array>

namespace vantle {
namespace {

struct title_letter {
    sprite_id sprite;
    double end_x;
};

constexpr std::array<title_letter, 6> title{{{spr_letter_v, 97},
                                             {spr_letter_a, 121},
                                             {spr_letter_n, 177},
                                             {spr_letter_t, 245},
                                             {spr_letter_l, 302},
                                             {spr_letter_e, 364}}};

constexpr std::string_view credit = "© 2026 the Vantle team";
constexpr double line_y = 105;
constexpr int spin_frames = 35;
constexpr int blink_period = 61;
constexpr int wipe_starts_after = 15;
constexpr int leaves_after = 130;

} // namespace

void letter::on_create() {
    set_sound_gain(msc_title, 1);
    // Each letter draws its own delay, so the sliding ones set off at different moments.
    timer[slide_timer] = random_int(90, 130);
    timer[spin_timer] = 230;
}

void letter::spell(int place) {
    sprite = title.at(place).sprite;
    end_x = title.at(place).end_x;
    is_first = place == 0;
    if (is_first) y = random_real(-1000, 1000);
}

void letter::on_frame() {
    // Runs from 0 to 60. The prompt shows from 21 to 49, which is 29 of every 61 frames.
    title_time = (title_time + 1) % blink_period;
    if (count<bat_transition>() > 10) alpha -= 0.1;
    if (is_first)
        spin_in();
    else
        slide_in();
}

void letter::slide_in() {
    // Until the delay has run out, the letter stays where it was placed.
    if (timer[slide_timer] != timer_idle) return;
    // The count only grows, so the sound plays once, on the third frame of the slide.
    if (++moving == 3) play_sound(snd_dash, random_real(0.8, 1.3));
    ease(x, end_x, 0.1);
}

void letter::spin_in() {
    // A title paused at this moment gets no zone, and starts by keys and pad alone.
    if (time == 5 && !exists<mobile_menu_side_bt>()) make_start_zone();
    // The height eases from the first frame on, before the spin timer has run out, so the letter
    // drifts down or up to the line while it waits.
    ease(y, line_y, 0.01);
    if (timer[spin_timer] != timer_idle) return;

    ++time;
    // The first contact with another letter is the landing. The landed flag keeps later overlaps
    // from restarting the music and the shake.
    if (!landed && overlapping<letter>()) land();
    // For 34 frames the letter turns in steps of 20 and heads for a point 50 to the right of its
    // goal. From frame 35 it snaps back, stands upright and lets the texts appear.
    if (time < spin_frames) {
        ease(x, end_x + 50, 0.08);
        angle += 20;
    } else {
        ease(x, end_x, 0.5);
        angle = 0;
        draw_text_title = true;
    }
}

void letter::land() {
    landed = true;
    // This has to come before the music and the landing sound, or it would silence them too.
    stop_all_sounds();
    loop_sound(msc_title);
    shake_screen(40);
    play_sound(snd_land);
}

void letter::make_start_zone() {
    start_bt = place<touch_to_start>({.at = {240, 230}, .xscale = 12, .yscale = 3});
}

void letter::on_draw() {
    draw_self();
    set_draw_alpha(1);
    // Counts only after release_swarm has raised it from 0. Because this precedes the input check,
    // the value 1 is still there at the swarm sound below, and the next call moves past it.
    if (transition_time > 0) ++transition_time;
    if (!draw_text_title) return;

    places::credit_line.draw(credit, ink::gold, 0.4);
    draw_sprite(spr_title_emblem, 0, {240, 180});
    if (start_pressed()) release_swarm();
    if (title_time > 20 && title_time < 50)
        places::start_prompt.draw(get_string_coord(text_row::start_prompt, 1), ink::amber);

    if (transition_time == 1) play_sound(snd_bats_swarm);
    if (transition_time > wipe_starts_after) draw_wipe();
    if (transition_time > leaves_after) go_to_next_room();
}

bool letter::start_pressed() const {
    // Keys and buttons pressed in the pause menu must not start the game behind it.
    if (exists<pause_menu>()) return false;
    const auto& g = game();
    const bool pad = g.gamepad_a || g.gamepad_b || g.gamepad_x || g.gamepad_y;
    return (start_bt && start_bt->tapped()) || key_pressed(key::space) || pad || g.jump_press == 1;
}

void letter::release_swarm() {
    ++transition_time;
    destroy_all<bat_transition>();
    release_bats(500, {180, 500, 900, 980});
}

void letter::draw_wipe() {
    set_sound_gain(msc_title, 0, 290);
    alpha -= 0.1;
    ytransitiondraw -= 12;
    // The rectangle is given by its edges: the bottom stays at 290 while the top climbs 12 a
    // frame, so the black grows upwards.
    fill_rect({0, ytransitiondraw + 300, room_width, 290}, black);
}

} // namespace vantle
