/*
 * A button that a landing hero or a sword pushes down and that rises again after max_turns turns.
 * The order within a frame matters: a press clears the count, then turns are added, then the
 * button springs back if due, and only then is the shared total buttons_pressed updated, so it
 * reflects the final state.
 */
#include "world/button.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/knife.h"
#include "player/particles.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "world/map_player.h"
#include "world/prize.h"

namespace vantle {
namespace {

/// The hero's rest count at the press; the landing's turn has been counted by then.
constexpr int press_moment = 5;
constexpr int ring_frames = 8;
constexpr int fewest_turns = 3;
// Indexed by max_turns - 3, so at() throws unless max_turns is 3, 4 or 5.
constexpr std::array counter_sprites{spr_button_hud_3, spr_button_hud_4, spr_button_hud_5};

} // namespace

void button::on_create() {
    sprite = spr_button;
    image_speed = 0;
    start_depth = depth;
}

void button::on_frame() {
    press_if_struck();
    click();
    slow = is_frozen(*this);
    count_turn();
    leave_solved_room();
    image = pushed || room_completed ? 1 : 0;
    spring_back_when_due();
    update_buttons_pressed();
    celebrate();
}

void button::press() {
    pushed = true;
    turn = 0;
}

void button::press_if_struck() {
    const auto* hero = overlapping<player>();
    const bool landed_on = hero && hero->idle_time == press_moment;
    depth = landed_on ? hero->depth + 1 : start_depth;
    if (landed_on || overlapping<knife>()) press();
}

void button::click() {
    unpushed_time = turn == 0 ? unpushed_time + 1 : 0;
    pushed_time = pushed ? pushed_time + 1 : 0;
    if (game().room_time <= 220 || current_room_resolved()) return;
    // Testing for exactly 3 plays each sound once per unbroken run; a shorter run stays silent.
    if (unpushed_time == 3) play_sound(snd_button_unpush, 0.9);
    if (pushed_time == 3) play_sound(snd_button, 1.2);
}

void button::count_turn() {
    const auto* hero = first<player>();
    // Standing on the button holds it down, so only landings elsewhere count.
    if (!hero || !pushed || slow || overlaps(*hero)) return;
    // Both conditions can hold in one frame and add 2, taking turn from 4 to 6 past a limit of 5,
    // so spring_back_when_due tests for a range.
    if (hero->timer[turn_pulse] == 1) ++turn;
    if (timer[throw_timer] == 0) ++turn;
}

void button::leave_solved_room() {
    if (!game().is_puzzle_room || game().room_time <= 60 || !current_room_resolved()) return;
    destroy_all<prize>();
    destroy();
}

void button::spring_back_when_due() {
    if (turn < max_turns) return;
    pushed = false;
    turn = 0;
}

void button::update_buttons_pressed() {
    // The difference is 1 on going down, -1 on coming up and 0 otherwise, so a repeated press is
    // not counted twice.
    game().buttons_pressed += pushed - counted;
    counted = pushed;
}

void button::celebrate() {
    if (!room_completed || ++completed_time != 1) return;
    if (const auto* hero = first<player>())
        send_bonus_particles(10, hero->x, hero->y, particle_destination::meta_upgrade);
}

void button::on_draw() {
    draw_self();
    // Frame 4 gives a radius of 28 at a strength of 0.25. The range leaves out 0, which would
    // divide by zero.
    if (in_range(pushed_time, 1, ring_frames))
        outline_circle(position(), 7 * pushed_time, white, 1.0 / pushed_time);
    draw_counter();
    if (slow) draw_frozen(sprite, image, position(), style());
    if (room_completed) draw_sprite(sprite, image, position(), style().as_grey());
}

/// On the block that the button sits on.
void button::draw_counter() const {
    const point at = position() + turned({0, room_completed ? 18 : 15}, angle);
    draw_sprite(counter_sprites.at(max_turns - fewest_turns), room_completed ? max_turns + 1 : turn,
                at, {.angle = angle});
}

} // namespace vantle
