/*
 * Draws a miniboss from back to front: shadow, body and front layer, eyes, the frozen look, the
 * red and gold signals, pips and aim lock. Drawing also keeps state, as it re-arms the hit sound
 * timer and advances the counts behind the afterimages and the warning, so an extra or skipped
 * draw changes their pace. The height eased in trail_front_layer places both the front layer and
 * the eyes.
 */
#include "bosses/boss_object.h"

#include "bosses/miniboss_table.h"
#include "core/game_system.h"
#include "player/player.h"
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr int bob_period = 30;
constexpr int bob_tug = 3;
constexpr int blink_period = 3;
constexpr double pip_height = 45;
constexpr colour frozen_rim = rgb(255, 255, 0);
constexpr colour warning_gold = rgb(255, 213, 65);

} // namespace

/// The front layer lags behind the body, except in a glide, and is tugged up and down in turn.
void boss_object::trail_front_layer() {
    // A tug lasts for one call: dest_y is used here, cleared below and set anew every 30 frames. A
    // positive value lifts, as the target y - 3 lies above the body.
    ease(mask_y, y - dest_y, move_time > 0 ? 0.9 : 0.04);
    dest_y = 0;
    if (life_time % bob_period != 0 || slow) return;
    last_tug_up = !last_tug_up;
    dest_y = last_tug_up ? bob_tug : -bob_tug;
}

int boss_object::body_image() const {
    return custom_image_index / traits->look.anim_speed;
}

bool boss_object::blinked_on() const {
    // Blinking shows one frame in three, at an iturn_time of 3, 6, 9 and so on.
    return vulnerable() || iturn_time % blink_period == 0;
}

void boss_object::on_draw() {
    if (!traits) return;
    if (exists<player>()) draw_boss_shadow(*this, body_image(), shadow_point.x, shadow_point.y);
    if (vulnerable())
        draw_body(shake, body_image(), style());
    else if (blinked_on() && !slow)
        draw_body({}, body_image(), style());
    // Contacts stay silent while it blinks, and for a moment after.
    if (!vulnerable() && timer[hit_sound_cooldown] == timer_idle) timer[hit_sound_cooldown] = 15;
    draw_eyes();
    trail_afterimages();
    // While vulnerable this covers the normal body and eyes; while invulnerable the normal body
    // was skipped above, so this is the only one drawn.
    if (slow && blinked_on()) draw_frozen_look();
    draw_last_point_flash();
    draw_warning();
    draw_pips();
    draw_aim_lock();
}

void boss_object::draw_body(point offset, double at_image, const sprite_style& look) const {
    draw_sprite(sprite, at_image, position() + offset, look);
    draw_sprite(traits->look.mask_sprite, 0, point{x, mask_y} + offset, look);
}

void boss_object::draw_eyes() {
    // While slow, eyes_open keeps its last value, so a miniboss frozen with open eyes keeps them
    // open until it turns invulnerable.
    if (life_time < full_grown || !vulnerable())
        eyes_open = false;
    else if (!slow)
        eyes_open = true;
    if (!eyes_open) return;
    const int facing = xscale == 1 ? 1 : -1;
    for (const point eye : traits->look.eyes)
        draw_sprite(spr_eye, 0, {x + facing * eye.x, mask_y + eye.y},
                    {.angle = player_point_direction});
}

void boss_object::trail_afterimages() {
    ghost_fade = move_time > 0 ? ghost_fade + 1 : 0;
    if (ghost_fade > 0 && ghost_fade % 4 == 0 && moved_this_frame()) leave_afterimage();
}

void boss_object::draw_frozen_look() const {
    const auto grey = style().as_grey();
    draw_outline(sprite, image, position(), style(), frozen_rim);
    if (vulnerable()) return draw_body({}, image, grey);
    for (const point offset : {point{-1, -1}, point{1, -1}, point{-1, 1}, point{1, 1}})
        draw_sprite(sprite, image, position() + offset, grey);
    draw_sprite(traits->look.mask_sprite, 0, {x, mask_y}, grey);
}

void boss_object::draw_last_point_flash() const {
    if (almost_died == 0 || almost_died % 10 != 0) return;
    // The turn before a volley belongs to the gold of draw_warning, so the red stays away then.
    if (!vulnerable() || move_turn + 1 == turn_to_shoot) return;
    for (const int dx : {-1, 1})
        draw_sprite(sprite, body_image(), {x + dx, y}, style().as_silhouette(rgb(255, 0, 0)));
}

void boss_object::draw_warning() {
    if (move_turn + 1 != turn_to_shoot) {
        ready_flick = 0;
        return;
    }
    for (const int dx : {0, -15, 15})
        draw_sprite(spr_boss_ready_to_shoot, game().room_time / 10.0, {x + dx, y}, style());
    // The count runs from 1 to 16 and starts over, so the gold silhouette shows for 4 frames in
    // 16.
    if (in_range(++ready_flick, 2, 5))
        draw_sprite(sprite, body_image(), position(),
                    style().as_silhouette(warning_gold).with_alpha(0.9));
    if (ready_flick > 15) ready_flick = 0;
}

/// The row of four starts left of the centre; the longer rows are centred.
void boss_object::draw_pips() const {
    // Image 0 stands for one point left, hence hp - 1 below; without this check 0 points would ask
    // for image -1.
    if (hp <= 0) return;
    switch (max_hp) {
    case 4: return draw_sprite(spr_miniboss_HP4, hp - 1, {x - 25, y - pip_height}, {});
    case 5: return draw_sprite(spr_miniboss_HP5, hp - 1, {x, y - pip_height}, {});
    case 6: return draw_sprite(spr_miniboss_HP6, hp - 1, {x, y - pip_height}, {});
    default: return;
    }
}

} // namespace vantle
