/*
 * Grows a circle, counts the hero's turns against a limit and then shrinks it away, while
 * is_frozen tells others whether a bubble holds them. Each frame counts the turn before resizing
 * and blinking, so both act on the current count. Once closing is set, resize heads for zero and
 * ends in destroy, which clears the game's slow flag.
 */
#include "player/slow_collider.h"

#include "assets.h"
#include "core/achievements.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"

#include <numbers>

namespace vantle {
namespace {

/// The bubble stays a speck until this runs out.
constexpr int wait_timer = 0;
constexpr int sound_frame = 25;
constexpr int scan_interval = 15;
constexpr double unit_radius = 60;

constexpr colour fill_colour = rgb(185, 191, 251);
constexpr colour rim_colour = rgb(32, 114, 199);
constexpr colour counter_colour = rgb(32, 214, 199);

template <class Kind>
int count_inside(const slow_collider& bubble) {
    int inside = 0;
    for (const auto& each : all<Kind>())
        if (bubble.overlaps(each)) ++inside;
    return inside;
}

} // namespace

bool is_frozen(const instance& thing) {
    const auto* bubble = thing.overlapping<slow_collider>();
    return bubble && !bubble->closing;
}

void slow_collider::on_create() {
    auto& controller = game();
    mask = spr_slow_collider;
    depth = -9999;
    set_scale(0.05);
    size_max = controller.slow_size_max;
    slow_max = controller.slow_max_turns;
    steps_per_cycle = random_int(50, 90);
    timer[wait_timer] = 35;
    controller.cronobolha_used = true;
}

void slow_collider::on_destroy() {
    game().slow = false;
}

void slow_collider::on_frame() {
    wobble();
    count_turn();
    if (++time == sound_frame) play_sound(snd_time_bubble);
    // The time was raised just above, so the first scan comes on frame 15, not on frame 0.
    if (time % scan_interval == 0) grant_freeze_achievements();
    if (timer[wait_timer] == timer_idle) resize();
    blink_on_last_turn();
}

void slow_collider::wobble() {
    constexpr double cycle = 2 * std::numbers::pi;
    // A ramp from 0 to two pi, not a sine: at 60 steps it gains about 0.105 a frame, and the
    // radius offset trails behind it.
    sin_value += cycle / steps_per_cycle;
    if (at_least(sin_value, cycle)) sin_value = 0;
    ease(rad_var, sin_value, sin_value == 0 ? 0.02 : 0.06);
}

void slow_collider::count_turn() {
    // Tested before counting, so the bubble still freezes in the frame of its last turn.
    if (slow_turn >= slow_max) {
        closing = true;
        // Back at 0, the turns left no longer read 1 when the limit is above 1, so the shrinking
        // circle does not flicker.
        slow_turn = 0;
    }
    const bool kept_open = game().infinite_slow && overlapping<player>();
    if (timer[turn_timer] == 1 && !kept_open) ++slow_turn;
}

void slow_collider::grant_freeze_achievements() const {
    if (count_inside<enemy_parent>(*this) >= 5) grant(achievement::freeze);
    if (count_inside<bullet>(*this) >= 10) grant(achievement::freeze_bullet);
}

void slow_collider::resize() {
    set_scale(eased(xscale, closing ? 0 : size_max, 0.1));
    if (closing && about_equal(xscale, 0)) destroy();
}

void slow_collider::blink_on_last_turn() {
    // The short circuit lets flick_time advance only while one turn is left; the bubble then shows
    // on every second frame.
    visible = slow_max - slow_turn != 1 || ++flick_time % 2 == 0;
}

void slow_collider::on_draw() {
    // The wobble enters the drawn radius only, never the scale: at scale 1 and an offset of 2, the
    // circle is drawn at 62.
    const double radius = unit_radius * xscale + rad_var;
    fill_circle(position(), radius, fill_colour, 0.1);
    outline_circle(position(), radius + 1, rim_colour, 1);
    if (closing) return;
    fill_circle(position(), 7, counter_colour, 0.6);
    draw_text(std::to_string(slow_max - slow_turn), {x + 1, y - 4},
              {.font = font_all_support_small, .across = halign::centre, .alpha = 1});
}

} // namespace vantle
