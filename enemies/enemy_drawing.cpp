/*
 * Draws an enemy in layers from back to front: health outline, shadow, body, warning sign, frozen
 * look, flash, summoning line and marks. Without a hero it draws nothing. Drawing also changes
 * state, because draw_warning advances ready_flick, which sets the size of the warning ring and
 * which settle_depth reads when it chooses the depth.
 */
#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_looks.h"
#include "enemies/penguin_head.h"
#include "enemies/spawn_effects.h"
#include "player/player.h"
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr colour ring_colour = rgb(255, 0, 64);
constexpr colour summoning_colour = rgb(188, 74, 155);
constexpr int warning_rhythm = 13;
/// The forecast must hold this long first, so that a sweeping aim marks nobody.
constexpr int mark_delay = 15;

} // namespace

void enemy::on_draw() {
    const auto* hero = first<player>();
    if (!hero) return;

    // Drawn first, so that the body covers all of it but the rim.
    if (next_kill_drops_health())
        draw_outline(sprite, image, drawn_position(), body_style().with_alpha(0.9),
                     health_outline_colour, outline_shape::straight, 2);
    draw_shadow(sprite, image, x_lerp, y_lerp, xscale, yscale, c_image_angle, alpha);
    draw_sprite(sprite, image, drawn_position() + shake, body_style());
    draw_warning();
    if (slow) draw_frozen_part(*this, body_style(), shows_frozen_outline());
    if (flashing()) draw_warning_flash(*this, drawn_position(), body_style());
    draw_summoning_line();
    if (!head_shows()) draw_marks(*hero);
}

bool enemy::head_shows() const {
    return head && head->visible && head->sprite != sprite_id::none;
}

sprite_style enemy::body_style() const {
    return {.xscale = xscale, .yscale = yscale, .angle = c_image_angle, .alpha = alpha};
}

void enemy::draw_warning() {
    const bool ready = shoot_turn == ready_turn;
    // The ring opens to the reach of its blast.
    if (ready && enemy_type == enemy_kind::small_fly && ready_flick <= 5)
        outline_circle(position(), 5.5 * ready_flick, ring_colour, 1);

    if (!ready || dying() || !awake() || traits().explodes) {
        // Makes the next warning start at the beginning of its rhythm.
        ready_flick = 0;
        return;
    }
    // A flyer's sign mirrors with the body but does not turn with it.
    const auto pose = walks() ? body_style().with_alpha(1) : sprite_style{.xscale = xscale};
    const int sign_image = game().room_time / 10;
    draw_sprite(spr_ready_to_shoot, sign_image, position(), pose);
    // Runs from 0 to 12 and wraps: the ring grows until count 5, to a radius of 27.5, and stays
    // away for the next seven counts.
    ready_flick = (ready_flick + 1) % warning_rhythm;
}

void enemy::draw_summoning_line() const {
    const auto* called = my_spawned_time > 0 ? nearest<enemy_spawn_eff>(position()) : nullptr;
    if (!called) return;
    const point end = called->position() + random_offset(3);
    draw_line(position(), end, summoning_colour, random_real(3, 4.5), 1);
    // The white core is at most 2.5 wide and the coloured line at least 3, so a coloured rim
    // remains.
    draw_line(position(), end, white, random_real(1, 2.5), 1);
}

void enemy::draw_marks(const player& hero) const {
    const auto& run = game();
    // A stick held straight along an axis marks nothing: the pad's mark asks for a slant.
    const bool slanted = hero.haxis != 0 && hero.vaxis != 0;
    const bool planning = run.control_type != control_scheme::joystick || slanted;
    const int mark_image = run.room_time / 5;
    if (planning && x_target_draw_time > mark_delay)
        draw_sprite(spr_enemy_will_hit, mark_image, position(), {});
    if (lock_holding_here()) draw_lock_mark();
}

} // namespace vantle
