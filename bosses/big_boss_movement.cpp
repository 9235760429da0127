#include "bosses/big_boss.h"

#include "bosses/boss_effects.h"
#include "bosses/boss_hook.h"
#include "bosses/boss_table.h"
#include "core/game_system.h"
#include "player/effects.h"
#include "player/hook_next.h"
#include "player/player.h"
#include "player/surface.h"
#include "rooms/solid.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

constexpr int frames_turned_by_spawn_point = 110;
constexpr int rest_before_moving = 5;
constexpr double block_probe = 5;

// Shares of the remaining way that are covered each frame.
constexpr double jump_share = 0.2;
constexpr double fade_share = 0.01;
constexpr double cruise_share = 0.08;
constexpr double settle_share = 0.01;
constexpr double escape_share = 0.1;
constexpr double settle_distance = 30;
constexpr double spin_step = 45;

// Frames for which the hero has stood on the boss.
constexpr int escape_shake = 3;
constexpr int escape_look = 25;
constexpr int escape_slide = 28;
constexpr int escape_travel = 30;
constexpr int escape_choice = 35;

} // namespace

big_boss::on_its_feet::on_its_feet(big_boss& owner)
    : owner_(owner), body_(std::exchange(owner.mask, owner.traits->footing)) {}

void big_boss::turn_to_spawn_point() {
    const on_its_feet footwork{*this};
    if (game().room_time >= frames_turned_by_spawn_point || !clings()) return;
    const auto* spawn_point = overlapping<big_boss_spawnpoint>();
    if (spawn_point && spawn_point->side) angle = surface_angle(*spawn_point->side);
}

void big_boss::set_out_when_due() {
    const bool due =
        is_due(turn_to_move, rest_before_moving) || is_due(turn_to_move, rest_before_moving + 1);
    if (due && !my_hook && hook_next) head_for(*hook_next);
}

void big_boss::head_for(const boss_hook_next& spot) {
    my_hook = create<boss_hook>(spot.position(), depth);
    my_hook->creator = *this;
}

void big_boss::travel(const player& hero) {
    // A turn taken on the way resets `idle_time`, which only counts again after the landing, so a
    // boss that has left the ground always goes on.
    const bool under_way = my_hook && (idle_time > rest_before_moving ||
                                       dealing_damage > escape_travel || in_transit());
    const auto movement = traits->movement_type;
    if (!under_way || movement != boss_movement::teleport) moving_time = 0;
    if (!under_way) return;

    const on_its_feet footwork{*this};
    hook_next.reset();
    if (movement == boss_movement::jump) return leap(hero);
    if (movement == boss_movement::teleport) fade_away();
    glide();
}

void big_boss::leap(const player& hero) {
    raise_dust();
    ease_to(my_hook->position(), jump_share);
    if (boss_id == boss_identity::sexton) fire_laser(hero);
    angle -= spin_step * sign(x - hero.x);
}

/// The teleporter really glides to its new place, unseen.
void big_boss::fade_away() {
    alpha = 0;
    ease_to(my_hook->position(), fade_share);
    if (++moving_time == 1 && hp > 0 && !overlaps(*my_hook)) show_departure(*this);
}

void big_boss::glide() {
    raise_dust();
    if (distance_to(*my_hook) > settle_distance)
        fly_speed = cruise_share;
    else
        ease(fly_speed, settle_share, 0.1);
    ease_to(my_hook->position(), fly_speed);
    ++moving_time;
}

void big_boss::raise_dust() {
    if (jump_eff) return;
    jump_eff = create<jump>(position(), depth + 1);
    jump_eff->angle = direction_to(*my_hook) - 90;
    create<scarf>(position(), depth + 1);
}

void big_boss::notice_motion() {
    const bool moved = rounded(x) != rounded(previous.x) || rounded(y) != rounded(previous.y);
    if (moved) moving = true;
    landing_time = moved ? 0 : landing_time + 1;
    sprite = attack_time > 0 ? traits->attack_sprite
             : moved         ? traits->moving_sprite
                             : traits->idle_sprite;
}

void big_boss::thud_on_landing() const {
    if (traits->movement_type != boss_movement::jump || landing_time != 1) return;
    play_sound(snd_land, random_real(1.3, 1.7));
    shake_screen();
}

/// A hero who lands on the boss and stays there drives it off, whatever the turn.
void big_boss::escape_from(const player& hero) {
    dealing_damage = is_stood_on_by(hero) ? dealing_damage + 1 : 0;
    if (dealing_damage == escape_shake && !exists<screenshake>()) shake_screen();
    if (dealing_damage > escape_look && !exists<boss_hook_next>()) lay_landing_candidates(*this);
    if (dealing_damage == escape_choice && !exists<boss_hook>() && vulnerable()) {
        if (const auto* spot = furthest<boss_hook_next>(position())) head_for(*spot);
    }
    if (dealing_damage > escape_slide && my_hook) ease_to(my_hook->position(), escape_share);
}

/// Only a hero on the boss's own cell stands on it: the body reaches into the cells round it.
bool big_boss::is_stood_on_by(const player& hero) {
    const on_its_feet footwork{*this};
    return overlaps(hero);
}

void big_boss::rest(const player& hero) {
    if (in_transit()) return;
    ++idle_time;
    if (clings())
        cling_to_blocks(hero);
    else
        xscale = hero.x < x ? 1 : -1;
    leave_rest_marks();
}

/// Stands on the block it touches and faces the hero. In a corner the later side wins.
void big_boss::cling_to_blocks(const player& hero) {
    const on_its_feet footwork{*this};
    if (const auto* spot = overlapping<vantle::hook_next>()) {
        angle = spot->angle;
        moving_time = 0;
    }
    const auto cling = [this](side toward, bool mirrored) {
        if (!overlapping<parent_solid>(offset_toward(toward, block_probe))) return;
        land_direction = toward;
        angle = surface_angle(toward);
        xscale = mirrored ? -1 : 1;
    };
    cling(side::right, hero.y < y);
    cling(side::left, hero.y > y);
    cling(side::down, hero.x > x);
    cling(side::up, hero.x <= x);
}

void big_boss::leave_rest_marks() {
    for (const int frame : {2, 5, 7, 10, 13}) {
        if (idle_time != frame) continue;
        visible = true;
        if (traits->movement_type != boss_movement::teleport) alpha = 1;
        create<last_point_idle>(position(), depth);
    }
    if (idle_time > 60 && alpha == 0) alpha = 1;
}

} // namespace vantle
