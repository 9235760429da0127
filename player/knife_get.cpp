/*
 * Runs a lying sword from the blow that stopped it until the hero has it back. The hero's landings
 * are its clock: when turn_pulse reads 1, turns_to_fly loses a turn, and that count moves the
 * sword from waiting through trembling to flying back. on_frame counts the turn before it calls
 * fly_back, because both watch for the same pulse. A companion object follows the sword and
 * reports through on_pl_pt whether the cursor's planned jump crosses it. Touching the hero ends
 * the sword in whichever of these stages it is.
 */
#include "player/knife_get.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy_parent.h"
#include "player/effects.h"
#include "player/joystick_point_float.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/slowmotion.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// The landing in which a sword drops is not one of the turns it waits.
constexpr int counts_turns_after = 45;
// Set on a landing's pulse and counted down before it is tested, so the pull acts while move_time
// runs from 29 to 3, which is 27 frames.
constexpr int return_frames = 30;
constexpr double return_speed = 2.5;
constexpr double portal_speed = 6;
constexpr double magnet_radius = 23;
constexpr double wall_probe = 4;
constexpr colour highlight = rgb(255, 255, 0);

bool between(double value, double low, double high) {
    return value > low && value < high;
}

/// The side on which a block tilts a stuck blade clockwise; one opposite tilts it the other way.
std::optional<side> clockwise_side(double blade) {
    // The ranges leave out both ends, so a blade at exactly 0 or 90, or on a diagonal such as 45,
    // gets no side and quiver does not tilt it. A blade at 20 gives down.
    if (between(blade, 0, 35) || between(blade, 315, 359)) return side::down;
    if (between(blade, 150, 210)) return side::up;
    if (between(blade, 245, 295)) return side::left;
    if (between(blade, 65, 115) && blade != 90) return side::right;
    return std::nullopt;
}

} // namespace

void knife_col_minor::on_create() {
    mask = spr_knife_col_minor;
    angle = 45;
    visible = false;
}

void knife_col_minor::on_frame() {
    count_up(time, 150);
    // The first two frames are skipped. After that the count moves one step a frame, so on_pl_pt
    // swings gradually between 0 and 15 instead of flipping.
    if (!creator || time <= 2) return;
    if (overlapping<mouse_will_collide>())
        count_up(creator->on_pl_pt, 15);
    else
        count_down(creator->on_pl_pt);
}

void knife_get::on_create() {
    sprite = spr_player_knife;
    mask = spr_knife_get_colision_minor;
    turns_to_fly = game().ping_pong ? 1 : game().sword_fly_return;
    rot = pick({-1, 1});
    timer[fast_spin_timer] = 55;
    col_minor = create<knife_col_minor>(position(), depth - 1);
    col_minor->creator = this;
}

void knife_get::on_destroy() {
    play_sound(snd_sword_get);
    if (col_minor) col_minor->destroy();
}

void knife_get::on_frame() {
    auto* hero = first<player>();
    if (!hero) return;
    // Without its upgrade a glass sword ends here, before be_caught_by could add it to the hero's
    // swords.
    if (type == sword_type::glass && !game().glass_sword) {
        destroy();
        return;
    }

    count_up(time, 600);
    if (col_minor) col_minor->move_to(position());
    // The pulse reads 1 for one frame of each landing, so a landing takes one turn. The count goes
    // on below 0, which is why later tests use <= 0.
    if (time > counts_turns_after && hero->timer[turn_pulse] == 1) --turns_to_fly;
    work_magnet();
    slow = overlapping<slow_collider>() != nullptr;

    if (turns_to_fly <= 0) fly_back(*hero);
    // This comes after fly_back, so the new speed and direction act from the next frame, and only
    // on a sword whose wait is over, since nothing else moves it by fly_speed.
    if (hero->world_exit_time > 0) {
        fly_speed = portal_speed;
        direction = direction_to(*hero);
    }
    if (turns_to_fly > 1 && spin) spin_in_place();
    // Once set, on_wall holds until the turns run out; choose_depth reads it.
    on_wall = turns_to_fly > 0 && (on_wall || lies_against_block());
    tremble(*hero);
    if (shake_time > 1) quiver();
    // Undoes the wandering of quiver as soon as shake_time is down to 1. The last turn is left out
    // because tremble shakes the sword about an anchor of its own.
    if (shake_time <= 1 && turns_to_fly > 1) move_to(start);

    choose_depth();
    if (overlaps(*hero)) be_caught_by(*hero);
}

void knife_get::work_magnet() {
    const bool magnet = game().knife_get_distance;
    mask = magnet ? spr_knife_get_colision2 : spr_knife_get_colision_minor;
    if (magnet) ease(radius, move_time < 2 ? magnet_radius : 0, 0.1);
}

void knife_get::fly_back(const player& hero) {
    count_down(move_time);
    // A bubble stops the pull only under sword_slow_affected. The sword then coasts, losing 15% of
    // its speed a frame: 2.5, 2.125, about 1.81. While the hero is in the world exit neither
    // branch slows it.
    if (move_time > 2 && !(slow && game().sword_slow_affected)) {
        direction = direction_to(hero);
        c_image_angle = direction - 180;
        ease(fly_speed, return_speed, 0.23);
        if (xscale < 1.6) xscale += 0.05;
    } else if (hero.world_exit_time == 0) {
        fly_speed *= 0.85;
        if (xscale > 1.1) xscale -= 0.01;
    }
    move_by(along(direction, fly_speed));
    // Comes last, so the frame of the pulse still coasts and the pull begins one frame later.
    if (hero.timer[turn_pulse] == 1) move_time = return_frames;
}

void knife_get::spin_in_place() {
    if (!slow && timer[fast_spin_timer] == timer_idle) ease(rotspeed, 5, 0.1);
    c_image_angle += (slow ? 0.6 : rotspeed) * rot;
}

bool knife_get::lies_against_block() const {
    for (const double across : {-wall_probe, wall_probe})
        for (const double down : {-wall_probe, wall_probe})
            if (at_point<parent_solid>({x + across, y + down})) return true;
    return false;
}

void knife_get::tremble(const player& hero) {
    // Counts frames only during the last turn and is 0 otherwise, so the value 1 marks the frame
    // on which the anchor is taken.
    shake = turns_to_fly == 1 ? shake + 1 : 0;
    if (shake == 0) return;
    if (shake == 1) {
        shk_x = x;
        shk_y = y;
    }
    if (!lies_against_block()) {
        c_image_angle = direction_to(hero) - 180;
        on_wall = true;
    }
    if (shake % 2 != 0) return;

    const double blade = normal_angle(c_image_angle);
    // The blade shakes across its length: at 20 degrees y moves, at 90 degrees x does. Each offset
    // starts from the anchor, so the shaking cannot drift.
    if (between(blade, 0, 45) || (blade > 314 && blade <= 359) || between(blade, 135, 215))
        y = shk_y + random_int(-1, 1);
    if (between(blade, 45, 135) || between(blade, 225, 315)) x = shk_x + random_int(-1, 1);
}

void knife_get::quiver() {
    if (const auto way = clockwise_side(c_image_angle)) {
        const point probe = offset_toward(*way, wall_probe);
        // Blocks on both sides cancel out, and the blade keeps its angle.
        if (at_point<parent_solid>(position() + probe)) c_image_angle -= 5;
        if (at_point<parent_solid>(position() - probe)) c_image_angle += 5;
    }
    --shake_time;
    move_by({random_int(-1, 1), random_int(-1, 1)});
}

void knife_get::choose_depth() {
    depth = on_wall ? solid::block_depth + 1 : -120;
    if (const auto* foe = overlapping<enemy_parent>()) depth = foe->depth - 1;
}

void knife_get::be_caught_by(player& hero) {
    // No limit is applied here; the hero cuts knifes down to max_knifes in its own frame.
    ++hero.knifes;
    // Swords caught while one effect still exists share it, and its hit_stop too.
    if (!exists<sword_caught>()) {
        create<sword_caught>(position(), hero.depth - 1);
        hit_stop();
    }
    destroy();
}

void knife_get::on_draw() {
    const sprite_id blade = sword_sprite(type);
    const sprite_style pose{.xscale = xscale, .yscale = yscale, .angle = c_image_angle};
    if (const auto* cursor = first<mouse>(); cursor && cursor->will_get_knife)
        draw_outline(blade, image, position(), pose, highlight);
    draw_sprite(blade, image, position(), pose);
    if (game().knife_get_distance) outline_circle(position(), radius, white, 0.35);
    if (slow) draw_frozen(blade, image, position(), pose);
}

} // namespace vantle
