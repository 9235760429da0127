/*
 * Runs a flying pickup that gives one health, and the words that float up and fade. The pickup
 * keeps two places: position, which the flight and catch helpers work from, and drawn_at, which
 * flutters around it for show. With no player on_frame returns at once, so its clocks and turns
 * stand still.
 */
#include "upgrades/health.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/player.h"
#include "upgrades/moon_stone_part.h"

namespace vantle {
namespace {

constexpr double launch_speed = 4;
/// Long enough that the jump which made the kill does not swallow its drop unseen.
constexpr int guard_frames = 45;
constexpr int wander_period = 10;
constexpr double wander_reach = 20;
constexpr double flat_scale = 0.05;
constexpr int motes_per_catch = 9;

constexpr int word_row = 112;
constexpr colour heal_ink = rgb(156, 219, 67);
constexpr colour block_ink = rgb(32, 214, 199);

} // namespace

void health::on_create() {
    sprite = spr_health;
    pickup::on_create();
    wander_target = drawn_at = position();
    timer[launch_timer] = random_int(3, 9);
}

void health::on_frame() {
    auto* hero = first<player>();
    if (!hero) return;
    ++time;
    if (!slow) ++fly_time;
    wander();
    freeze_in_bubble();
    count_turn();
    fly(launch_speed);
    if (fading()) fade_away();
    flicker_on_last_turn();
    follow_magnet(*hero);
    // time runs on in a bubble, unlike fly_time, so the earliest catch is on the 46th frame either
    // way.
    if (time > guard_frames && being_caught()) heal(*hero);
    follow_vortex(*hero);
}

/// For its last two turns it settles, to show where it really is.
void health::wander() {
    // A new goal is picked every 10 frames of flight, up to 20 away on each axis. It is measured
    // from position and not from drawn_at, so the flutter cannot stray further and further off.
    if (fly_time % wander_period == 0 && turns_to_fade < max_turns_to_fade)
        wander_target = position() + point{random_real(-wander_reach, wander_reach),
                                           random_real(-wander_reach, wander_reach)};
    const bool settling = slow || turns_to_fade >= max_turns_to_fade - 1;
    const point goal = settling ? position() : wander_target;
    ease(drawn_at.x, goal.x, 0.07);
    ease(drawn_at.y, goal.y, 0.06);
}

void health::fade_away() {
    sprite = spr_health_fade;
    ease(xscale, 5, 0.25);
    ease(yscale, 0, 0.3);
    if (yscale < flat_scale) destroy();
}

void health::heal(player& hero) {
    ++game().player_hp;
    stop_sound(snd_orb_get);
    set_sound_gain(snd_orb_get, 0.5);
    play_sound(snd_orb_get, random_real(0.7, 0.9));
    for (int i = 0; i < motes_per_catch; ++i) make_mote(position()).sprite = spr_scenary_part_green;
    hero.health_part_time = 60;
    destroy();
}

void health::on_draw() {
    // The wings move on one picture every two frames and stop in a bubble, because fly_time stops
    // there.
    const int wing_beat = fly_time / 2;
    if (fly_time > 0) draw_sprite(spr_hp_fly, wing_beat, drawn_at, style());
    if (slow) draw_frozen(spr_hp_fly, wing_beat, position(), style());
}

void health_part::on_frame() {
    ++time;
    visible = time % 7 != 0;
    y -= 0.7;
    // The words rise for 50 frames, about 35 pixels, before they start to fade. From an alpha of 1
    // the fade takes 34 more frames.
    if (time > 50) alpha -= 0.03;
    if (at_most(alpha, 0)) destroy();
}

void health_part::on_draw() {
    const bool healed = part == health_part_kind::health;
    draw_text(healed ? get_string_coord(word_row, 1) + "+" : get_string_coord(word_row, 2),
              position(),
              {.font = font_upgrade,
               .ink = healed ? heal_ink : block_ink,
               .across = halign::centre,
               .alpha = alpha});
}

} // namespace vantle
