/*
 * Sets up the hero on entering a room and runs its frame in a fixed order. on_create completes the
 * aim chain of target, cursor and face. on_frame casts the aim ray, updates clocks and defences,
 * reads input, then handles surfaces, flight and looks. Because input is read after the ray is
 * cast, the target follows the stick as it stood one frame earlier.
 */
#include "player/player.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy_spawner.h"
#include "player/control_target.h"
#include "player/joystick_point_float.h"
#include "player/mouse.h"
#include "player/player_exit_anim.h"
#include "player/player_face.h"
#include "player/player_shoot_point.h"
#include "player/touch_stick.h"
#include "rooms/solid.h"
#include "world/world_enter.h"

namespace vantle {
namespace {

// Early in a world the hero comes out of a portal, and at the very start it grows from nothing.
constexpr int arrival_portal_until = 400;
constexpr int grows_in_until = 120;
constexpr int arrival_portal_depth = 58;

/// The ray reaches into the block behind the farthest landing spot.
constexpr int ray_overshoot = 19;

} // namespace

void player::on_create() {
    const auto& controller = game();
    sprite = spr_crouch_with_sword;
    mask = spr_player;
    depth = usual_depth;
    knifes = controller.max_knifes;
    // Both ranges start from the controller's value, so the starting one is still known when the
    // current one changes.
    max_hook_distance = start_hook_distance = controller.max_hook_distance;
    visible = controller.this_run_time <= 120;
    // Only the drawn scale starts at zero; the mask ignores it, so the hero touches things at full
    // size.
    if (controller.this_biome_time < grows_in_until) c_image_xscale = c_image_yscale = 0;

    lay_arrival_aim_points(position());
    if (controller.this_biome_time < arrival_portal_until)
        create<world_enter>(position(), arrival_portal_depth);
    // Each link of the aim reads the one made before it in the same frame.
    if (!exists<control_target>()) create<control_target>(position());
    if (!exists<mouse>()) create<mouse>(position());
    if (!exists<player_face>()) create<player_face>({x, y - 8}, depth - 1);
    // Removes a spawner that the hero's mask touches on arrival.
    if (auto* spawner = overlapping<enemy_spawner>()) spawner->destroy();
}

void player::on_destroy() {
    destroy_all<player_face>();
    destroy_all<joystick_point_float>();
}

void player::on_frame() {
    auto& controller = game();
    cast_aim_ray();
    ++time;
    count_down(throwed_time_wait);
    // Catching a sword adds to knifes without a limit, so the limit is applied here.
    knifes = std::min(knifes, controller.max_knifes);
    note_door();
    // First, because a menu holds the rest count, and its milestone would be passed twice.
    open_pause_menu_if_asked();
    pass_rest_milestones();

    show_heal();
    heal_after_combo();
    run_parry_clocks();
    raise_dash_guard();
    flash_on_motes();
    iframe = std::max(iframe, 0);
    controller.player_hp = std::min(controller.player_hp, controller.player_max_hp);
    y_sol_offset = hover_of_block_beside(*this, y_sol_offset);

    show_or_hide();
    read_input();

    mask = spr_player;
    stomp_on_landing();
    advance_rest();
    feel_surfaces();
    // Rearmed whenever it runs out, so the blinking repeats for as long as iframe is above 0.
    if (iframe > 0 && timer[blink_timer] == timer_idle) timer[blink_timer] = 20;

    show_interact_hint();
    cast_bubble_if_asked();
    feel_bubble();
    spin_into_world_exit();
    // While the arrival portal exists the frame ends here, so the hero neither flies nor changes
    // its animation.
    if (exists<world_enter>()) {
        spin_in_arrival_portal();
        return;
    }

    fly();
    squash();
    choose_animation();
    hold_throw_pose();
    recover_charge();
}

void player::cast_aim_ray() const {
    auto* target = first<control_target>();
    const auto* stick = first<mobile_stick>();
    if (!target) return;
    if (!aiming() || !stick) {
        target->move_to(position());
        return;
    }

    const point step = along(stick->aim_direction());
    point end = position();
    // With a range of 100 the ray tries lengths 0 to 119 and stops at the first block. If it meets
    // none, the target goes to the far end.
    for (int length = 0; length <= max_hook_distance + ray_overshoot; ++length) {
        end = position() + step * length;
        if (at_point<parent_solid>(end)) break;
    }
    // Taking off the stick's offset draws the target back from the block towards the hero. The
    // smaller fraction steadies the aim of a throw.
    target->ease_to(end - point{haxis, vaxis}, steadying_throw() ? 0.35 : 0.9);
}

void player::show_or_hide() {
    const int room_time = game().room_time;
    const bool in_door_spin = exists<player_exit_anim>();
    count_down(is_exiting);

    if (room_time < 59) {
        visible = false;
        sprite = spr_crouch_with_sword;
    }
    if (in_range(room_time, 151, 399) && !in_door_spin) visible = true;
    // Returning here also holds start_time, which counts only frames outside a door exit.
    if (is_exiting > 0) {
        visible = false;
        return;
    }

    // The count rises even without a cursor, so the nudge of one cell to the right can come only
    // once.
    if (auto* cursor = first<mouse>(); ++start_time == 60 && cursor) cursor->x = x + cell_size;
    // Outside the hub these are single frames. At 35 this overrides the hiding above, and at 36
    // the hero is hidden again.
    const bool due = current_room() == room_HUB_HUB
                         ? room_time > 32
                         : room_time == 35 || room_time == 81 || room_time == 100;
    if (due && !in_door_spin) visible = true;
}

void player::read_input() {
    // Must come before the twitches, which overwrite what it read. The next frame's ray then sees
    // the hero aiming.
    get_input();
    // Two twitches of the stick, soon after arriving, wake the aim up.
    if (time == 150 || time == 300) haxis = vaxis = 1;
}

} // namespace vantle
