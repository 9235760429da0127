/*
 * Chooses the hero's pose and scale and draws the hero with its effects. choose_animation ranks
 * the cases: flight first, then the start of a room or the pause after a last kill, then a near
 * bullet, and last the resting poses. hold_throw_pose writes over the sprite, so it has to run
 * after choose_animation for the throw to show. The drawing methods read the clocks that other
 * methods set, and on_draw itself counts flash_time down.
 */
#include "player/player.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/hit_effects.h"
#include "player/mouse.h"
#include "screens/pause_menu.h"
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr int crouch_loop_first = 8;
constexpr int crouch_loop_last = 16;
constexpr int stand_loop_first = 5;
constexpr int stand_loop_end = 14;

constexpr int throw_pose_frames = 45;
constexpr int throw_wind_up_until = 40;
constexpr int throw_last_image = 7;

constexpr int flash_frames = 120;
constexpr int flash_dark_from = 35;

constexpr double aim_arrow_distance = 30;

} // namespace

void player::squash() {
    // By then spin_into_world_exit works on the same scales, and squashing here would pull against
    // its shrinking.
    if (world_exit_time > 0) return;
    // Taken from the current scale, so squashing and recovering keep the way the hero faces.
    const double facing = c_image_xscale < 0 ? -1 : 1;
    if (idle_time > 0) {
        squash_time = 0;
        image_speed = 1;
        ease(c_image_xscale, facing, 0.35);
        ease(c_image_yscale, 1, 0.35);
    } else if (squash_time < 2) {
        // The squash takes two steps and then holds, with the image frozen, until the rest count
        // rises above 0.
        ++squash_time;
        image_speed = 0;
        ease(c_image_xscale, facing * 1.35, 0.5);
        ease(c_image_yscale, 0.8, 0.5);
    }
}

void player::choose_animation() {
    if (jumping || !visible) {
        sprite = spr_player_spin_no_sword;
        return;
    }

    // Now and then the standing loop goes back to the fidget that opens it.
    const bool standing = sprite == spr_idle_stand_sword || sprite == spr_idle_stand_no_sword;
    // At image 14 the loop goes back to 5, or in about one case of four to 0.
    if (standing && floored(image) == stand_loop_end) image = one_in(4) ? 0 : stand_loop_first;

    const int last_kill_pause = game().last_enemy;
    if (time < 150 || last_kill_pause > 0) {
        loop_crouch();
        // The pose freezes while the value is above 2 and is set moving again at 1.
        if (last_kill_pause > 2) image_speed = 0;
        if (last_kill_pause == 1) image_speed = 1;
    } else if (distance_to_nearest<bullet>(*this) < 20) {
        loop_crouch();
    } else {
        choose_resting_pose();
    }
}

void player::choose_resting_pose() {
    const auto* cursor = first<mouse>();
    // spin_toward sets this timer to 55 during a flight, so a value below 0 means that the cursor
    // has been quiet since.
    const bool at_ease = cursor && ((cursor->timer[mouse::activity_timer] < 0 && idle_time > 30) ||
                                    (distance_to(*cursor) < 25 && idle_time > 20));
    // This must come before the test for a short rest: at a rest count of 25 with the cursor 10
    // away, the hero already stands, though the next case would make it crouch.
    if (at_ease)
        sprite = knifes > 0 ? spr_idle_stand_sword : spr_idle_stand_no_sword;
    else if (idle_time < 30)
        crouch();
    else if (floored(haxis) == 0 && floored(vaxis) == 0)
        loop_crouch();
    else if (!exists<pause_menu>())
        sprite = knifes > 0 ? spr_player_idle : spr_player_idle_no_sword;
}

void player::crouch() {
    // With no sword left the throw may still be showing, and the crouch must not replace its
    // sprite; with a sword in hand it does.
    if (knifes > 0)
        sprite = spr_crouch_with_sword;
    else if (throw_animation_time == 0)
        sprite = spr_crouch_no_sword;
}

void player::loop_crouch() {
    crouch();
    // Images 0 to 7 lead into the crouch and play once; after that it loops from 8 to 16.
    if (image > crouch_loop_last) image = crouch_loop_first;
}

void player::start_throw_pose() {
    throw_animation_time = throw_pose_frames;
    image = 0;
}

void player::hold_throw_pose() {
    count_down(throw_animation_time);
    if (throw_animation_time == 0) return;
    sprite = spr_player_throw;
    // The count starts at 45 and falls before this test, so image 0 is held for the counts 44 to
    // 40, five frames, before the throw moves.
    if (throw_animation_time >= throw_wind_up_until) image = 0;
    // Running past the last image ends the pose early, whatever is left of the count.
    if (image > throw_last_image) {
        image = 0;
        throw_animation_time = 0;
    }
}

void player::flash(colour shade) {
    flash_time = flash_frames;
    flash_color = shade;
}

void player::on_draw() {
    if (current_room() != room_HUB_HUB)
        draw_shadow(sprite, image, x, y, c_image_xscale, c_image_yscale, angle);
    draw_body();
    draw_parry();
    if (aiming()) {
        const double aim = direction_between({}, {haxis, vaxis});
        draw_sprite(spr_point_debug, 0, position() + along(aim, aim_arrow_distance),
                    {.angle = aim});
    }
    draw_ready_circle();
    count_down(flash_time);
    player_flash(*this);
}

sprite_style player::drawn_style() const {
    return {.xscale = c_image_xscale, .yscale = c_image_yscale, .angle = angle, .alpha = alpha};
}

void player::draw_body() const {
    // A protected hero blinks: at blink counts 6 and 3 it is drawn, at 5 and 4 it is not. With
    // protection but no blink timer running it is not drawn at all.
    if (iframe <= 0)
        draw_sprite(sprite, image, {x, y + y_sol_offset}, drawn_style());
    else if (timer[blink_timer] > 0 && rounded(timer[blink_timer]) % 3 == 0)
        draw_sprite(sprite, image, position(), drawn_style());
}

void player::draw_parry() const {
    // With parry_2 the clock itself is the radius, so the ring grows as it runs. Otherwise one
    // spark is made: 4.5 floors to 4, and the next reading is already 8.
    if (game().parry_2) {
        if (deflection_time > 1) outline_circle({def_x, def_y}, deflection_time, white, 1);
    } else if (floored(deflection_time) == 4) {
        const auto* shot = nearest<bullet>(position());
        auto& spark = create<hit_effect>(shot ? shot->position() : position(), depth - 1);
        spark.sprite = spr_hit_effect_2;
        spark.angle = angle + 90;
    }
}

/// After a long think, a faint ring shows what a bubble cast here would cover.
void player::draw_ready_circle() {
    const auto& controller = game();
    if (controller.slow_cooldown < hero_state::charge_per_bubble || idle_time <= 150 ||
        jumping_time != 0 || !controller.tutorial_chronosphere_played) {
        // Cleared whenever a condition fails, so that the ring grows from nothing the next time.
        circle_rad = 0;
        return;
    }
    ease(circle_rad, 60, 0.1);
    outline_circle(position(), circle_rad * controller.slow_size_max * 1.05, white, 0.2);
}

void player::player_flash(const instance& part) const {
    // The silhouette flickers on counts that divide by 4 or 9, such as 45, 44, 40 and 36, and goes
    // dark from 35 down. The count still runs on to 0, which flash_on_motes waits for.
    if (flash_time <= flash_dark_from || (flash_time % 4 != 0 && flash_time % 9 != 0)) return;
    // Sprite, image and place come from the part, scale and angle from the hero, so body and eyes
    // flash as one.
    draw_sprite(part.sprite, part.image, part.position(),
                drawn_style().with_alpha(1).as_silhouette(flash_color));
}

} // namespace vantle
