/*
 * Draws the hero's panel: health bar and numbers, swords in hand, and the charge that buys
 * bubbles. Values are read from the game state and the hero at each draw, while the object keeps
 * what has to move smoothly, such as the trailing orange bar and the places of the swords. The
 * free functions at the end are how other code sets off a wobble, a shake or the full-charge sign,
 * by starting a timer or counter that the frame and draw steps then act on.
 */
#include "screens/hud_hp.h"

#include "assets.h"
#include "core/death.h"
#include "core/game_system.h"
#include "player/death.h"
#include "player/player.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/text_place.h"
#include "world/bat_transition.h"

#include <string>

namespace vantle {
namespace {

constexpr double own_depth = -14995;
constexpr double depth_under_bats = -509;

constexpr int bar_top = 26;
/// Shared out among the hit points of the maximum, each getting a whole number of pixels.
constexpr double bar_length = 60;
/// The fill's rounded end, below the edge line.
constexpr int bar_cap = 3;
/// The dark track runs to the end of a bar that shares out exactly.
constexpr double track_length = bar_length + bar_cap;
constexpr int gauge_pixels_a_point = 5;
constexpr std::array bubble_slot_ys{40, 53, 67, 80};

constexpr point sword_home(int slot) {
    return {19 + 10 * slot, 10};
}

constexpr point sword_away(int slot) {
    return sword_home(slot) + point{-28, -27};
}

// The cast keeps the fraction: in whole numbers 3 / 4 would be 0. The maximum must not be zero.
double health_share() {
    return static_cast<double>(game().player_hp) / game().player_max_hp;
}

struct bar_colours {
    colour fill;
    colour edge;
};

// The numbers use steps of their own: at a share of 0.6 the bar is orange and the number gold, and
// at 0.25 the bar is crimson and the number orange.
bar_colours colours_of_bar(double share) {
    if (at_least(share, 0.7)) return {ink::green, ink::dark_green};
    if (at_least(share, 0.3)) return {ink::orange, ink::amber};
    return {ink::crimson, ink::red};
}

colour colour_of_number(double share) {
    if (at_least(share, 0.7)) return white;
    if (at_least(share, 0.5)) return ink::gold;
    return at_least(share, 0.2) ? ink::orange : ink::crimson;
}

/// The charge gathered toward the next bubble; a whole number of bubbles reads as a full gauge.
double charge_in_band(double charge) {
    // Without this, an empty charge would fall into the band below zero and come out as a full
    // gauge.
    if (!is_above(charge, 0)) return 0;
    constexpr double band = hero_state::charge_per_bubble;
    // Two and a half bands round up to 3, so two are taken off and half a band is left. Exactly
    // two take off one and leave a full band. The tolerance keeps a charge a hair above two from
    // dropping to almost nothing.
    return charge - band * (std::ceil(charge / band - tolerance) - 1);
}

} // namespace

void hud_hp::on_create() {
    sprite = spr_hud_hp;
    image = game().slow_enabled ? 1 : 0;
    move_to(rest_position);
    // Swords start at home, so they don't slide in from the corner when the room opens.
    for (int slot = 0; slot < most_swords; ++slot) swords[slot] = sword_home(slot);
    visible = current_room() != room_HUB_HUB && current_room() != room_intro_intro;
}

void hud_hp::on_timer(int number) {
    // The wobble leaves a random angle behind, so the panel is set straight when its timer runs
    // out.
    if (number == wobble_timer) angle = 0;
}

void hud_hp::on_frame() {
    if (current_room() == room_ending || death_is_final()) visible = false;
    // Bats crossing the screen have to pass in front of the panel, so it leaves its usual depth
    // while they exist.
    depth = exists<bat_transition>() ? depth_under_bats : own_depth;
    ++anim_time;
    if (timer[wobble_timer] > 0) angle = random_int(-5, 5);
    shake();
}

// The counter runs down to 1 and stays there, which pins the panel to its rest position after the
// last jolt. At 0, before the first shake, nothing is moved.
void hud_hp::shake() {
    if (not_enough_time > 1) {
        --not_enough_time;
        move_to(rest_position + point{random_int(-1, 1), pick({-1, 1})});
    }
    if (not_enough_time == 1) move_to(rest_position);
}

void hud_hp::on_draw() {
    if (!game().draw_hud) return;
    set_draw_alpha(1);
    // The panel goes while the dead hero is shown. The gauges below need a living one, for his
    // swords.
    if (!exists<player_dead>()) draw_self();
    const auto* hero = first<player>();
    if (!hero) return;

    draw_health_bar();
    draw_health_numbers();
    draw_swords(hero->knifes);
    if (!game().slow_enabled) return;
    draw_bubble_slots();
    draw_charge_gauge();
}

void hud_hp::draw_health_bar() {
    // Both ends are pixels of the bar.
    const auto hang = [this](double width, double length, colour fill) {
        // A width of 3 covers columns 12 to 14.
        fill_rect(pixel_span(12, bar_top, 11 + width, bar_top + length).moved(position()), fill);
    };
    // Every hit point is as long as every other, so a maximum that does not share the bar out
    // evenly runs a full bar short of the track's end or past it, into the numbers.
    const int pixels_a_point = rounded(bar_length / game().player_max_hp);
    // With a maximum of 7, a point is 9 pixels long and 3 points make 27. Hit points below zero
    // count as none.
    const int length = pixels_a_point * std::max(game().player_hp, 0);
    // Trails slowly behind the real length, so health just lost shows for a while as an orange
    // stretch.
    ease(orange_seg, length, 0.025);

    const auto [fill, edge] = colours_of_bar(health_share());
    // Painted from back to front: the fill must cover the orange, or the trail would hide the
    // health that is left.
    hang(3, track_length, rgb(59, 23, 37));
    hang(3, orange_seg, ink::orange);
    hang(3, length + bar_cap, fill);
    hang(1, length, edge);
}

void hud_hp::draw_health_numbers() const {
    const auto write = [this](double down, std::string_view text, colour ink) {
        text_place{font_player_hp, {x + 15, y + down}}.draw(text, ink);
    };
    const colour warning = colour_of_number(health_share());
    write(89, std::to_string(game().player_hp), warning);
    write(94, "--", warning);
    write(99, std::to_string(game().player_max_hp), white);
}

void hud_hp::draw_swords(int in_hand) {
    // Kept between 1 and the size of the swords array, since it both bounds the loops and picks
    // the backing image.
    const int slots = std::clamp(game().max_knifes, 1, most_swords);
    const bool brisk = slots <= 2;
    draw_sprite(spr_sword_bg_hud, slots - 1, position());
    for (int slot = 0; slot < slots; ++slot)
        draw_sprite(spr_hud_sword_counter, 1, position() + sword_home(slot));

    for (int slot = 0; slot < slots; ++slot) {
        // Slots below the count ease home and the slot equal to it eases away. With three slots
        // and two swords, slots 0 and 1 come home while slot 2 leaves. Any later slot stays where
        // it had got to.
        if (in_hand > slot) ease(swords[slot], sword_home(slot), brisk ? 0.3 : 0.13);
        if (in_hand == slot) ease(swords[slot], sword_away(slot), brisk ? 0.45 : 0.15);
        draw_sprite(spr_hud_sword_counter, 0, position() + swords[slot]);
    }
}

void hud_hp::draw_bubble_slots() const {
    const auto& g = game();
    int charge_needed = 0;
    for (const int down : bubble_slot_ys) {
        // The first slot needs one bubble's charge, the second two, and so on. The maximum decides
        // whether a slot is shown, and the current charge whether it is filled.
        charge_needed += g.charge_per_bubble;
        const point at{x + 22, y + down};
        if (g.slow_max >= charge_needed) draw_sprite(spr_hud_bubble_counter_2, 0, at);
        if (at_least(g.slow_cooldown, charge_needed)) draw_sprite(spr_hud_bubble_counter_2, 1, at);
    }
}

void hud_hp::draw_charge_gauge() const {
    constexpr int band = hero_state::charge_per_bubble;
    const double charge = game().slow_cooldown;
    const double progress = charge_in_band(charge);
    const double length = gauge_pixels_a_point * progress;

    // An orange column of full height warns of too little charge for as long as the panel shakes.
    // It goes first, so that the ticks and the real charge stay visible over it.
    if (not_enough_time > 1) draw_gauge_column(gauge_pixels_a_point * band, ink::orange);
    draw_gauge_ticks(band, ink::dark_green, 1);
    // Covers the green ticks as far as the charge reaches; the grey ones below are then laid over
    // it.
    draw_gauge_column(length, white);
    fill_rect({x + 29, y + 40, x + 30, y + 40 + length}, rgb(172, 146, 251));

    const double opacity = progress > 0 ? 0.5 : 1;
    // Two ticks more than the points begun, as the columns climb to the right: a progress of 3.2
    // draws six.
    if (progress > 0)
        draw_gauge_ticks(static_cast<int>(std::ceil(progress)) + 2, rgb(129, 129, 129), opacity);
    // Shown while a whole bubble is in store, or for as long as the timer runs after a catch. The
    // picture changes every 30 frames.
    if (at_least(charge, band) || timer[full_charge_timer] > 0) {
        const int ap_full_bar_frame = anim_time / 30;
        draw_sprite(spr_ap_bar_full, ap_full_bar_frame, {x + 27, y + 35}, {.alpha = opacity});
    }
}

/// Three pixels wide, each a step higher than the one to its left.
void hud_hp::draw_gauge_column(double length, colour ink) const {
    // Steps up a pixel for each column, to match the slant of the ticks.
    for (int step = 0; step < 3; ++step)
        fill_rect(rect{29, 40, 30, 40 + length}.moved({x + step, y - step}), ink);
}

void hud_hp::draw_gauge_ticks(int ticks, colour ink, double opacity) const {
    for (int tick = 0; tick < ticks; ++tick) {
        const double down = y + 45 + gauge_pixels_a_point * tick;
        draw_line({x + 28, down}, {x + 31, down - 3}, ink, 1, opacity);
    }
}

// A hit leaves a running wobble alone, so repeated hits don't prolong it and a longer heal wobble
// isn't cut short.
void hud_show_hit() {
    for (auto& hud : all<hud_hp>())
        if (hud.timer[hud.wobble_timer] == timer_idle) hud.timer[hud.wobble_timer] = 15;
}

// Restarts the wobble even if one is running, for twice the length of a hit's.
void hud_show_combo_heal() {
    for (auto& hud : all<hud_hp>()) hud.timer[hud.wobble_timer] = 30;
}

// One counter drives both the shake and the orange column, so they end together.
void hud_show_not_enough_charge() {
    for (auto& hud : all<hud_hp>()) hud.not_enough_time = 15;
}

// Keeps the full-bar sign up for 45 frames even when the charge is below one bubble.
void hud_show_charge_caught() {
    for (auto& hud : all<hud_hp>()) hud.timer[hud.full_charge_timer] = 45;
}

} // namespace vantle
