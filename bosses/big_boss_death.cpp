/*
 * Plays out the end of one piece of remains, from its first drift to its own removal. `on_frame`
 * counts `time` and splits by `enemy_type`: a boss piece runs a show of 250 frames and drifts by a
 * timer, while the others drift and fade, a miniboss piece with a show of 132 frames on top. The
 * shows go by exact values of `time`, so a skipped count would lose its event. `on_draw` splits
 * too: boss pieces have art of their own, while other halves are cut from the sprite they were
 * given.
 */
#include "bosses/big_boss_death.h"

#include "assets.h"
#include "bosses/boss_effects.h"
#include "core/game_system.h"
#include "enemies/bullet_effects.h"
#include "enemies/hit_effects.h"
#include "player/effects.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

/// The timer during which a boss's pieces drift; they flash red toward its end.
constexpr int drift_timer = 0;
constexpr int drift_frames = 180;
constexpr double parting_speed = 0.2;

constexpr int boss_cut = 249;
constexpr int boss_end = 250;
constexpr int miniboss_cut = 129;
constexpr int miniboss_end = 132;
constexpr int fade_start = 120;
constexpr double fade_step = 0.005;

void rumble(double gain, int shake_frames) {
    // `sfx_level` is a percentage: a gain of 0.5 at level 80 plays at 0.4.
    set_sound_gain(snd_mini_explosion, gain * game().sfx_level / 100);
    play_sound(snd_mini_explosion, random_real(0.9, 1.2));
    // Several pieces rumble in the same frame; a shake that is already running is left alone.
    if (!exists<screenshake>()) shake_screen(shake_frames);
}

void play_last_blast() {
    play_sound(snd_mini_boss_death);
    play_sound(snd_boss_explosion);
}

} // namespace

void big_boss_death::on_create() {
    image_speed = 0;
    hspd = random_real(0.1, 0.4);
    // A piece drifts away from the hero; one level with the hero, or without a hero, goes left.
    if (side_of_hero() <= 0) hspd = -hspd;
    spin = random_int(25, 50);
    timer[drift_timer] = drift_frames;
}

void big_boss_death::on_frame() {
    depth = game().is_big_boss_room || game().is_miniboss_room ? -5000 : 199;
    // Whatever image its maker gave it, from its first frame on a piece shows its own half.
    image = part == remains_part::top ? 1 : 0;
    slow = is_frozen(*this);
    // Counts on even while `slow` is set, so the blasts and the ending keep their times and only
    // the drift and the fade stand still.
    ++time;
    if (enemy_type == remains_mode::boss) {
        run_boss_show();
        drift_as_boss();
        return;
    }
    if (enemy_type == remains_mode::miniboss) run_miniboss_show();
    drift_and_fade();
}

void big_boss_death::run_boss_show() {
    // The maker fills in `slice_type` and `is_head` once the piece exists, so the choice of sprite
    // waits for the first frame.
    if (time == 1) take_boss_sprite();
    // Blasts fall on frames 9, 18 and so on up to 234, 26 in all for each piece, which leaves a
    // short quiet before the cut.
    if (time % 9 == 0 && time < 240) {
        rumble(0.5, 7);
        explode();
    }
    if (time % 30 == 0 && time < 230 && one_in(2)) create<boss_flash>(position(), depth - 1);
    if (time == boss_cut) cut_through(20, 0.5, 30);
    if (time == boss_end) {
        play_sound(snd_end_tom);
        play_last_blast();
        burst();
        destroy();
    }
}

void big_boss_death::run_miniboss_show() {
    if (time % 5 == 0 && time < 120) explode();
    if (time % 9 == 0 && time < 110) rumble(0.4, 4);
    if (time % 30 == 0) {
        const point wound = scattered({x - 5, y - 5}, 13);
        create<death_animation>(wound, depth).type = blood_type::air;
    }
    if (time == miniboss_cut) {
        play_last_blast();
        splash_last_blood(*this, 8, 30);
        cut_through(10, 0.3, 20);
    }
    if (time == miniboss_end) {
        burst();
        destroy();
    }
}

void big_boss_death::take_boss_sprite() {
    // The piece does not know its boss and reads the identity that `fight` last stored. The
    // sexton's pieces keep the sprite that `leave_remains` gave them.
    switch (game().boss_existing) {
    case boss_identity::gardener:
        sprite = slice_type == slice_direction::vertical
                     ? spr_boss_1_death_1
                     : pick({spr_boss_1_death_2, spr_boss_1_death_3});
        break;
    case boss_identity::horologist:
        sprite = is_head ? spr_boss_2_head_death : spr_boss_2_death;
        break;
    case boss_identity::astronomer: sprite = spr_boss_3_death; break;
    case boss_identity::sexton: break;
    }
}

void big_boss_death::explode() const {
    auto& blast = create<muzzle_flash>(scattered(position(), 30), depth - 1);
    blast.sprite = pick({spr_muzzle_flash, spr_boss_explosion});
    blast.angle = random_int(0, 360);
    blast.set_scale(pick({1.0, 0.5}));
}

void big_boss_death::burst() const {
    for (int i = 0; i < 15; ++i) explode();
}

/// The game all but stops on one long streak, with every blast at its fullest.
void big_boss_death::cut_through(double length, double width, int shake_frames) const {
    for (auto& blast : all<muzzle_flash>()) blast.image = 2;
    hit_stop(1, 2);
    shake_screen(shake_frames);
    auto& streak = show_slice(*this, length);
    streak.yscale = width;
    streak.rot = pick({-5, 5});
}

void big_boss_death::drift_as_boss() {
    // The pieces part for `drift_frames` only: 180 steps of 0.2 carry each one 36 up or down.
    if (slow || timer[drift_timer] < 1) return;
    if (spin > 0) angle -= 0.1 * side_of_hero();
    count_down(spin);
    y += part == remains_part::top ? -parting_speed : parting_speed;
    if (x > 75 && x < 400) x += hspd;
}

void big_boss_death::drift_and_fade() {
    if (!slow) {
        // From full opacity the fade takes 200 steps, up to frame 320 if nothing slows it. A
        // miniboss piece is gone at 132, with `alpha` still at 0.94.
        if (time > fade_start) alpha -= fade_step;
        if (at_most(alpha, 0)) return destroy();
        // Pieces of the sword only slide sideways.
        if (enemy_type != remains_mode::knife) turn_and_part();
        x += hspd;
    }
    // Overrides the turn made just above, so it has to come last: a minion's pieces part without
    // turning.
    if (enemy_type == remains_mode::minion) angle = start_image_angle;
}

void big_boss_death::turn_and_part() {
    // Read before the countdown, so a `spin` of 25 gives 25 turning frames.
    const bool turning = spin > 0;
    count_down(spin);
    switch (part) {
    case remains_part::top:
        // The top half settles toward almost upright, while the bottom half keeps turning a
        // quarter degree a frame, 12.5 degrees at the longest `spin`.
        if (turning) ease(angle, 0.25 * side_of_hero(), 0.05);
        y -= parting_speed;
        break;
    case remains_part::bottom:
        if (turning) angle -= 0.25 * side_of_hero();
        y += parting_speed;
        break;
    case remains_part::full:
        if (turning) ease(angle, 5 * side_of_hero(), 0.5);
        // A whole piece sinks if it drifts right and rises if it drifts left.
        y += parting_speed * sign(hspd);
        break;
    }
}

/// 1 to the right of the hero, -1 to the left.
int big_boss_death::side_of_hero() const {
    const auto* hero = first<player>();
    return hero ? sign(x - hero->x) : 0;
}

void big_boss_death::on_draw() {
    if (sprite == sprite_id::none) return;
    if (enemy_type == remains_mode::boss)
        draw_boss_piece();
    else if (part == remains_part::full)
        draw_self();
    else
        draw_half();
}

void big_boss_death::draw_boss_piece() const {
    draw_self();
    // Of every twelve counts six are red (0, 3, 4, 6, 8 and 9), which makes the flicker uneven.
    const int left = rounded(timer[drift_timer]);
    if (in_range(left, 0, 64) && (left % 3 == 0 || left % 4 == 0))
        draw_sprite(sprite, image, position(), {xscale, yscale, angle, rgb(255, 0, 0)});
    // The screen is white on frames 246 and 247, just before the streak of the cut.
    if (in_range(time, boss_cut - 3, boss_cut - 2))
        fill_rect({0, 0, room_width, room_height}, white, 1);
}

/// Enemies and swords have no death art: their own picture is cut in two and darkened.
void big_boss_death::draw_half() const {
    const auto& art = info(sprite);
    const double middle = std::floor(art.height / 2.0);
    // With a height of 32 and an origin at 16, the top takes rows 0 to 16 and the bottom 16 to 27.
    // The floor of 0 keeps the lower cut from turning inside out when the origin lies above 5.
    const rect cut = part == remains_part::top
                         ? rect{0, 0, art.width, middle}
                         : rect{0, middle, art.width, middle + std::max(0.0, art.origin.y - 5)};
    draw_sprite_part(sprite, image, cut, position(), {xscale, yscale, angle, white, alpha});
    // The shade is scaled by `alpha` so that it fades together with the piece.
    draw_sprite_part(sprite, image, cut, position(), {xscale, yscale, angle, black, 0.4 * alpha});
}

} // namespace vantle
