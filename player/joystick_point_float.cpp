/*
 * Moves the float point that stands for the end of the planned jump or throw, and draws the line
 * to it. In a frame the point first tells the cursor what a jump to its present position would
 * touch, then follows the aim, then picks its nearest target from where it has arrived.
 * gamepad_hold_x switches the aim from landing spots to throwing at enemies. A hidden box follows
 * the point, and the beam of mouse_will_collide grows or shrinks against that box.
 */
#include "player/joystick_point_float.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/control_target.h"
#include "player/hook_next.h"
#include "player/knife_get.h"
#include "player/knife_origin.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "screens/pause_menu.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

constexpr int frames_per_marker_image = 5;
constexpr double sword_sweep = 6;
/// With the aim assist on but not locked, the throw line stops this much short.
constexpr double reduce = 40;

/// A hard push turns the aim quickly; a gentle one lets the player pick among close spots.
double glide_fraction(const player& hero, double degrees_off) {
    // With the stick at 0.8, a target 50 degrees off gets a fraction of 0.6 and one 20 degrees off
    // gets 0.25; at 0.5 the fractions are 0.2 and 0.3.
    const bool pushed_hard = std::abs(hero.haxis) > 0.75 || std::abs(hero.vaxis) > 0.75;
    const bool nearly_there = degrees_off < 30;
    if (pushed_hard) return nearly_there ? 0.25 : 0.6;
    return nearly_there ? 0.3 : 0.2;
}

double dot_unit() {
    // Both dotted lines step by a multiple of this, so it must stay above 0 or their loops would
    // not end. A sprite 25 wide gives 20: jump dots 24 apart, throw dots 10.
    return info(spr_sword_target).width - 5;
}

} // namespace

void point_float_mouse_col::on_create() {
    mask = spr_point_float_mouse_col;
    visible = false;
}

void joystick_point_float::on_create() {
    mask = spr_sword_target;
    depth = -9999;
    alt_col = create<point_float_mouse_col>(position());
}

void joystick_point_float::on_destroy() {
    if (alt_col) alt_col->destroy();
}

void joystick_point_float::on_frame() {
    ++time;
    // The box is placed before the point glides, so it marks where the point ended the frame
    // before.
    if (alt_col) alt_col->move_to(position());
    const auto* hero = first<player>();
    auto* cursor = first<mouse>();
    if (!hero || !cursor) return;
    foresee_jump(*hero, *cursor);
    follow_aim(*hero, *cursor);
    choose_nearest();
}

void joystick_point_float::foresee_jump(const player& hero, mouse& cursor) const {
    // A touch commits the portal, so a jump that merely brushes it is pulled in as well.
    cursor.will_exit =
        on_line<world_exit>(position(), hero.position()) || hero.overlapping<world_exit>();

    if (!exists<knife_get>()) return;
    // The path is tested shifted by 6 toward each side in turn, so a sword lying slightly off the
    // centre line counts as well.
    cursor.will_get_knife = std::any_of(all_sides.begin(), all_sides.end(), [&](side way) {
        const point shift = offset_toward(way, sword_sweep);
        return on_line<knife_get>(position() + shift, hero.position() + shift) != nullptr;
    });
}

void joystick_point_float::follow_aim(const player& hero, const mouse& cursor) {
    const auto* target = first<control_target>();
    if (!target) return;
    if (!hero.aiming()) {
        move_to(hero.position());
    } else if (game().gamepad_hold_x) {
        move_to(cursor.position());
    } else if (target->nearest_hk_point && !exists<pause_menu>() && !game().map_toggle) {
        const double degrees_off = std::abs(hero.direction_to(*target) - hero.direction_to(*this));
        ease_to(target->nearest_hk_point->position(), glide_fraction(hero, degrees_off));
    }
}

void joystick_point_float::choose_nearest() {
    // With no visible spot, or while the point already overlaps the nearest enemy, the earlier
    // choice stands.
    if (!game().gamepad_hold_x) {
        if (auto* spot = nearest_landing_spot(position())) nearest_jump = spot;
    } else if (auto* foe = nearest<enemy>(position()); foe && !overlaps(*foe)) {
        nearest_jump = foe;
    }
}

void joystick_point_float::on_draw() {
    const auto& controller = game();
    const auto* hero = first<player>();
    const auto* cursor = first<mouse>();
    if (!hero || !cursor || controller.player_hp <= 0 || controller.map_toggle ||
        exists<player_exit_anim>())
        return;

    if (controller.gamepad_hold_x && hero->aiming())
        draw_throw_line(*hero);
    else if (!overlaps(*hero))
        draw_jump_line(*hero, *cursor);
}

void joystick_point_float::draw_jump_line(const player& hero, const mouse& cursor) const {
    const int marker_image = time / frames_per_marker_image;
    draw_sprite(spr_land_jump_2, marker_image, cursor.position(),
                {.angle = hero.direction_to(cursor)});
    if (!exists<knife_origin>()) return;

    const double back = cursor.direction_to(hero);
    const double length = distance(position(), hero.position());
    for (double offset = 0; offset < length; offset += 1.2 * dot_unit())
        draw_sprite(spr_hook_predict, 0, cursor.position() + along(back, offset), {.angle = back});
}

void joystick_point_float::draw_throw_line(const player& hero) const {
    const auto* probe = first<knife_origin>();
    if (!probe || hero.knifes == 0) return;

    double length = distance(position(), hero.position());
    // A line of 100 ends at 60; one of 40 or less falls to zero or below, and the loop draws no
    // dots.
    if (game().aim_assist_toggle && !game().joystick_point_target) length -= reduce;
    const double ahead = hero.direction_to(*this);
    const sprite_id dot = probe->blocked ? spr_throw_predict_no : spr_throw_predict;
    for (double offset = 0; offset < length; offset += 0.5 * dot_unit())
        draw_sprite(dot, 0, hero.position() + along(ahead, offset), {.angle = ahead + 180});
}

void mouse_will_collide::on_create() {
    mask = spr_mouse_will_collide;
    visible = false;
}

void mouse_will_collide::on_frame() {
    const auto* end = first<joystick_point_float>();
    if (!end) return;
    if (game().gamepad_hold_x) {
        xscale = 0;
    } else if (exists<player>()) {
        // It feels its way: longer until it touches the float point, shorter while it does.
        angle = direction_to(*end);
        // Touching at 10 it goes to 9.5, and clear of the box back to 10, so it hovers about the
        // box's edge. The floor of 0 keeps the scale from turning negative, which would flip the
        // beam backwards.
        xscale = overlapping<point_float_mouse_col>() ? std::max(xscale - 0.5, 0.0) : xscale + 0.5;
    }
}

} // namespace vantle
