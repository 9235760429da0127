/*
 * Carries the hero from one surface to the next and holds it there. A player_hook is the goal of a
 * flight: while one exists fly moves the hero toward it, spins it until the two overlap and then
 * counts the landing in land_time. That count ends the jump and afterwards sets off the stomp. At
 * rest cling finds the surface, and its answer decides whether advance_rest may raise idle_time.
 */
#include "player/player.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/death.h"
#include "player/effects.h"
#include "player/knife_get.h"
#include "player/mouse.h"
#include "player/player_hook.h"
#include "rooms/solid.h"
#include "world/world_exit.h"

namespace vantle {
namespace {

constexpr double cling_reach = 10;
/// Until then the hero turns itself to its surface; afterwards only a landing turns it.
constexpr int settling_time = 190;

constexpr double flight_ease = 0.22;
/// The flight all but stops beside a lying sword, so that it cannot skip over it.
constexpr double catch_ease = 0.05;
constexpr double catch_distance = 6;
constexpr double spin_step = 45;

} // namespace

/// Holds on to the blocks around; false if there is none.
bool player::cling() {
    bool touching = false;
    for (const side way : clinging_order) {
        if (!overlapping<parent_solid>(offset_toward(way, cling_reach))) continue;
        touching = true;
        // In a corner several sides touch, and the last of them in clinging_order stays as the
        // landing direction.
        land_direction = way;
        if (game().room_time < settling_time) angle = surface_angle(way);
        face_cursor(way);
    }
    return touching;
}

void player::face_cursor(side surface) {
    const auto* cursor = first<mouse>();
    if (!cursor) return;
    // During a throw the hero turns to the cursor at once; otherwise the cursor must be off the
    // hero and the rest count above 25.
    const bool looking_around = !overlaps(*cursor) && idle_time > 25;
    if (!looking_around && throw_animation_time == 0) return;

    const point forward = along(surface_angle(surface));
    const point gap = cursor->position() - position();
    // The sign of the gap along the surface decides. On a wall whose forward is (0, -1), a cursor
    // 30 above gives a gap of (0, -30) and a product of 30, hence 1.
    c_image_xscale = gap.x * forward.x + gap.y * forward.y >= 0 ? 1 : -1;
}

void player::feel_surfaces() {
    measure_sides<parent_solid>(*this, cling_reach);
    // Counts frames in touch with a block, up to 5; one frame without any puts it back to 0.
    turn = by_any_block() ? std::min(turn + 1, 5) : 0;
}

void player::fly() {
    const auto* contact = first<player_hook>();
    if (!contact) {
        jumping = false;
        image_speed = idle_time < 30 ? 0 : 1;
        return;
    }

    // A hero killed in mid-jump has been put outside the room, and must stay there.
    if (exists<player_dead>()) return;

    approach(*contact);
    if (!overlaps(*contact)) {
        spin_toward(*contact);
    } else if (++land_time >= 4) {
        jumping = false;
        jumping_time = 0;
    }
}

void player::approach(const player_hook& contact) {
    const auto* cursor = first<mouse>();
    const auto* portal = first<world_exit>();
    const auto* sword = first<knife_get>();

    // The order is the priority. Close by, the hero is put right on the contact, because easing
    // covers only part of the gap each time. The portal comes before the sword and replaces the
    // contact as the goal.
    if (distance_to(contact.position()) <= snap_distance)
        move_to(contact.position());
    else if (portal && cursor && cursor->will_exit)
        ease_to(portal->position(), portal_pull);
    else if (sword && distance_to(*sword) < catch_distance)
        ease_to(contact.position(), catch_ease);
    else
        ease_to(contact.position(), flight_ease);
}

void player::spin_toward(const player_hook& contact) {
    jumping = true;
    land_time = 0;
    ++jumping_time;
    // Since jumping_time was raised just above, 1 marks the first frame of a flight, and the jump
    // effect appears once.
    if (jumping_time == 1)
        place<jump>({.at = position(), .depth = depth + 1, .angle = direction_to(contact) - 90});
    if (jumping_time % 2 == 0 && !overlapping<world_exit>())
        place<spin_ghost>({.at = position(), .depth = depth + 1, .angle = angle});
    // Keeps the cursor's timer running through the flight, so the hero does not land straight into
    // its standing pose.
    if (auto* cursor = first<mouse>()) cursor->timer[mouse::activity_timer] = 55;

    angle += contact.x > x ? -spin_step : spin_step;
    // The mask changes along with the sprite, so overlap tests in flight use the spinning shape.
    sprite = mask = spr_player_spin_no_sword;
}

void player::stomp_on_landing() const {
    // fly raises the count past 5 on the next frame of overlap, so a landing stomps once; testing
    // for 5 or more would repeat it.
    if (land_time != 5) return;
    place<stomp_area>({.at = position(), .depth = depth, .angle = angle});
    play_sound(snd_land, random_real(1.3, 1.7));
}

} // namespace vantle
