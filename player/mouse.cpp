/*
 * Moves the aim cursor and turns it into jumps and throws. Within a frame, on_frame_begin renews
 * the throw probe, on_frame works out the landing point and may start a jump from it, and
 * on_frame_end moves the cursor and then offers a throw. A jump therefore uses the place the
 * cursor reached at the end of the frame before. The cursor follows control_target while a throw
 * is aimed, and otherwise the landing spot chosen by joystick_point_float.
 */
#include "player/mouse.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/control_target.h"
#include "player/hook_next.h"
#include "player/joystick_point_float.h"
#include "player/knife_origin.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "player/player_hook.h"
#include "player/slow_collider.h"
#include "player/sword_throwing.h"
#include "player/touch_buttons.h"
#include "rooms/solid.h"
#include "screens/pause_menu.h"
#include "world/bat_transition.h"

namespace vantle {
namespace {

constexpr int play_depth = -105;
constexpr int map_depth = -9999;
/// Before this frame of a room the cursor feels no blocks, so no jump can start.
constexpr int wakes_at = 110;
constexpr int probe_interval = 15;
// Caps holding_x, so that after a long throw aim the jump aim takes over again within 30 frames.
constexpr int longest_hold = 30;

/// The hero, if play is running.
player* hero_in_play() {
    const bool behind_wipe = game().is_hub_room && exists<bat_transition>();
    return game().gamestate == game_state::playing && !behind_wipe ? first<player>() : nullptr;
}

/// Steps of five pixels keep the cursor from trembling with the stick.
point coarse(point at) {
    // For example, (17, 24) becomes (15, 20).
    return {floored(at.x / 5) * 5, floored(at.y / 5) * 5};
}

} // namespace

void mouse::on_create() {
    mask = spr_point;
    depth = play_depth;
    visible = false;
    virtx = x;
    virty = y;
    last_pixel = position();
    // The hero makes the target before the cursor, so this serves a cursor that was made without
    // one.
    if (!exists<control_target>()) create<control_target>(position());
    if (!exists<joystick_point_float>()) create<joystick_point_float>(position());
}

void mouse::on_frame_begin() {
    const auto* hero = first<player>();
    if (!hero || game().gamestate != game_state::playing) return;
    // Any still frame without aim sets the count back to 0, so the first probe comes on the 15th
    // frame of unbroken pointing.
    pointing_time = position() != last_pixel || hero->aiming() ? pointing_time + 1 : 0;
    if (pointing_time == 0 || pointing_time % probe_interval != 0) return;
    destroy_all<knife_origin>();
    create<knife_origin>(hero->position(), depth - 1);
}

void mouse::on_frame() {
    const auto* hero = hero_in_play();
    if (!hero) return;
    depth = game().map_toggle ? map_depth : play_depth;
    mask = game().map_toggle ? spr_mouse_map_collider : spr_point;
    // Must come before jump_if_asked, which puts the contact at (virtx, virty).
    project_landing();
    jump_if_asked(*hero);

    if (game().room_time < wakes_at) return;
    measure_sides<parent_solid>(*this, cell_size);
    if (const auto* spot = landing_spot_under(*this)) angle = spot->angle;
    // last_pixel was taken just before the last move, so this asks whether that move crossed a
    // whole pixel. Slower easing does not count as activity.
    if (pixel_position() != last_pixel) timer[activity_timer] = 155;
}

void mouse::project_landing() {
    if (const auto* spot = landing_spot_under(*this)) {
        // On a wall the spot gives x and the cursor keeps its own y; on a floor or ceiling it is
        // the other way round. With no spot under the cursor the former landing point stays.
        virtx = is_wall_angle(spot->angle) ? spot->x : x;
        virty = is_wall_angle(spot->angle) ? y : spot->y;
    }

    // Keeps the landing point inside the room's bounds, so 400 becomes 389. The y bounds are tried
    // only when x is within its own.
    if (virtx > 390)
        virtx = 389;
    else if (virtx < 90)
        virtx = 92;
    else if (virty > 250)
        virty = 249;
    else if (virty < 30)
        virty = 31;
}

void mouse::jump_if_asked(const player& hero) {
    const auto& controller = game();
    // The rest must be past new_turn_rest, so that enemies have taken their step before the hero
    // leaves.
    const bool asked = controller.gamepad_a || controller.jump_press == jump_button::fires_at;
    if (!asked || !hero.aiming() || hero.idle_time <= player::new_turn_rest ||
        hero.throwed_time_wait > 0 || controller.map_toggle || exists<player_exit_anim>())
        return;

    destroy_all<knife_origin>();
    for (auto& bubble : all<slow_collider>()) bubble.timer[slow_collider::turn_timer] = 4;
    // The contact is what the hero flies to. It needs a spot under the cursor and a block beside
    // it, and a contact that already exists bars a second one.
    if (landing_spot_under(*this) && by_any_block() && !exists<player_hook>())
        create<player_hook>({virtx, virty});
    play_sound(snd_player_jump, 0.8 + distance_to(hero) / 250 + random_real(0.1, 0.2));
}

void mouse::on_frame_end() {
    // Saved before any early return and before the move, because on_frame and on_frame_begin
    // compare the new position with it.
    last_pixel = pixel_position();
    auto* hero = hero_in_play();
    if (!hero) return;
    move_with_aim(*hero);
    throw_sword_if_asked(*hero, depth);
}

void mouse::move_with_aim(const player& hero) {
    const auto* target = first<control_target>();
    if (!target || hero.sprite == spr_player_spin || hero.idle_time <= 4) return;

    if (game().gamepad_hold_x)
        follow_throw_aim(hero, target->position());
    else
        follow_jump_aim(hero, target->position());

    // At a ready door the cursor is not snapped, and without aim it rests on the hero.
    if (!hero.on_door || !hero.door_ready)
        snap_to_surface();
    else if (!hero.aiming())
        move_to(hero.position());
}

void mouse::follow_throw_aim(const player& hero, point target) {
    count_up(holding_x, longest_hold);
    if (!hero.aiming())
        ease_to(hero.position(), 0.6);
    else if (exists<enemy>() && game().aim_assist_toggle)
        ease_to(target, 0.25);
    else
        ease_to(coarse(target), 0.1);
}

void mouse::follow_jump_aim(const player& hero, point target) {
    count_down(holding_x);
    // Until the hold has run down, the cursor still eases towards the target, and only once the
    // hero has rested for more than 60 frames.
    if (holding_x == 0) {
        const auto* glider = first<joystick_point_float>();
        const bool in_menu = exists<pause_menu>() || game().map_toggle;
        if (glider && glider->nearest_jump && (exists<enemy_parent>() || !in_menu))
            move_to(hero.aiming() ? glider->nearest_jump->position() : hero.position());
    } else if (hero.idle_time > 60) {
        const auto* spot = nearest_landing_spot(position());
        // Quick while far from any landing spot and slow within 30 pixels of one, so the cursor
        // lingers there.
        const double fraction = !spot ? 0.1 : distance_to(*spot) > 30 ? 0.5 : 0.08;
        ease_to(coarse(target), fraction);
    }
}

void mouse::snap_to_surface() {
    // Each side is tested from where the former one left the cursor, so in a corner it can be
    // drawn to a wall and then to a floor or ceiling.
    for (const side way : {side::left, side::right, side::up, side::down}) {
        const auto* spot = landing_spot_under(*this, offset_toward(way, 1));
        if (!spot || spot->angle != surface_angle(way)) continue;
        move_to(is_wall_angle(spot->angle) ? point{spot->x, y} : point{x, spot->y});
    }
}

} // namespace vantle
