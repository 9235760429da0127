/*
 * Plays the ending from a single clock, the castle's time. The castle sinks, sheds bats and
 * explosions, and at its collapse creates the darkness, which waits on the same clock before it
 * fades in and types the closing lines. The hero reads that clock too, to know when to move, and
 * his platform copies his position. The bad_ending flag selects the second ending: a growing
 * blast, other lines, and no hero or ledge.
 */
#include "screens/ending.h"

#include "assets.h"
#include "bosses/boss_effects.h"
#include "core/achievements.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/screenshake.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"
#include "world/bat_transition.h"

namespace vantle {
namespace {

// The timeline, in frames of the castle's clock.
constexpr int sinking_starts = 120;
constexpr int collapse = 1000;
constexpr int achievement_granted = 1200;
constexpr int darkness_falls = 1300;
constexpr int hero_moves_off = 1350;

constexpr int platform_overhang = 40;

// With no castle in the room this reads 0, so whatever waits on the clock goes on waiting.
int castle_time() {
    const auto* castle = first<ending_castle>();
    return castle ? castle->time : 0;
}

} // namespace

void ending_castle::on_create() {
    sprite = spr_ending_castle;
    depth = 299;
}

void ending_castle::on_frame() {
    ++time;
    // Sinks from frame 121, which makes 88 pixels by the collapse at 1000.
    if (time > sinking_starts) y += 0.1;
    if (time > 60 && time < 900 && (time % 11 == 0 || time % 17 == 0)) release_bat();
    if (time < collapse && time % 45 == 0) rumble();
    if (time > collapse) set_sound_gain(snd_castle_sink, 0, 300);
    // Shaken around the starting x and not the current one, so the castle can't wander sideways.
    x = start.x + random_real(-1, 1);
    if (time < collapse && time % 30 == 0) explode();
    // Tested for equality, so that one darkness is made and not one a frame.
    if (time == collapse) create<black_screen_ending>(position());
    if (time == achievement_granted)
        grant(game().bad_ending ? achievement::real_end : achievement::end_game);
}

void ending_castle::release_bat() const {
    auto& bat = create<bat_transition>(heart() + point{random_int(-60, 60), 0});
    bat.set_scale(0.2);
    bat.depth = depth - 1;
    bat.angle = 0;
    bat.vsp = random_real(-2, -0.5);
    bat.hsp = random_real(-2, 2);
}

void ending_castle::rumble() const {
    if (!is_playing(snd_castle_sink)) {
        // An earlier ending has left it faded out.
        set_sound_gain(snd_castle_sink, 1);
        loop_sound(snd_castle_sink);
    }
    shake_screen();
}

void ending_castle::explode() const {
    play_sound(snd_mini_explosion, random_real(0.65, 0.8));
    auto& flash =
        create<boss_flash>(heart() + point{random_int(-30, 30), random_int(-30, 30)}, depth - 1);
    flash.depth = depth - 1;
    flash.angle = random_int(-180, 0);
    flash.xscale = 3;
}

void ending_castle::on_draw() {
    draw_self();
    // The blast belongs to the second ending and starts on the frame after the collapse, where its
    // sound is played once.
    if (!game().bad_ending || time <= collapse) return;

    if (time == collapse + 1) play_sound(snd_final_explosion);
    ease(whiteness, 1, 0.01);
    // Spreads 1.3 pixels a frame: a radius of 130 at frame 1100.
    fill_circle(heart(), (time - collapse) * 1.3, mix(rgb(217, 59, 35), white, whiteness), 1);
}

void black_screen_ending::on_create() {
    depth = 50;
}

void black_screen_ending::on_frame() {
    if (castle_time() > darkness_falls) ++alpha_time;
}

void black_screen_ending::on_draw() {
    // Typing hangs on this guard as well, so no line advances before the darkness has begun to
    // fall.
    if (alpha_time == 0) return;
    fill_rect(whole_room, ink::dusk, std::min(alpha_time / 100.0, 1.0));
    type_lines();
    places::ending_line.draw(end_text_to_draw);
}

// The timer gains 0.2 a draw, so a character takes five draws. A line of 20 characters turns once
// the timer passes 50, after about 250 draws, the last 30 units being time to read. The page goes
// on counting after the last line, so all_read has to accept any number from four up.
void black_screen_ending::type_lines() {
    constexpr int reading_time = 30;
    ending_text_timer += 0.2;
    if (rounded(ending_text_timer) > character_count(full_line) + reading_time) {
        ending_text_timer = 0;
        ++ending_text_page;
    }
    // The last line stays as it is.
    if (all_read()) return;
    const int end_column = game().bad_ending ? 2 : 1;
    full_line = get_string_coord(text_row::first_ending_line + ending_text_page, end_column);
    end_text_to_draw = first_characters(full_line, rounded(ending_text_timer));
}

void player_ending::on_create() {
    sprite = spr_player_ending;
    // Stands one depth behind the hero and 40 pixels to his left, the same offset that the
    // platform keeps as it follows him.
    create<player_platform>({x - platform_overhang, y}, depth + 1);
}

void player_ending::on_frame() {
    if (game().bad_ending) destroy();
    if (castle_time() > hero_moves_off) ease(x, 365, 0.07);
}

void player_platform::on_create() {
    sprite = spr_player_platform;
}

void player_platform::on_frame() {
    if (game().bad_ending) destroy();
    if (const auto* hero = first<player_ending>()) x = hero->x - platform_overhang;
}

} // namespace vantle
