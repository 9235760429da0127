/*
 * Moves a miniboss over two turns of its cycle: on the laying turn it scatters teleport points
 * around itself, and on the next it glides to the furthest of them. The laying has to come first,
 * since the glide chooses only among points that exist. Corners, walls and the hero's side shape
 * the grid, and escape_from can send the cycle back to the laying turn.
 */
#include "bosses/boss_object.h"

#include "bosses/miniboss_table.h"
#include "bosses/teleport_point.h"
#include "player/player.h"
#include "player/surface.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// The grid is laid this many times over, as every point has one chance in three of being dropped.
constexpr int laying_frames = 4;
constexpr int glide_choice = 20;
constexpr int glide_length = 100;
constexpr double glide_share = 0.09;
constexpr double room_to_flee = 50;
constexpr double too_close_to_flee = 30;
constexpr int move_sound_pause = 90;

/// Offsets from `from` up to but not including `to`; `step` may be negative.
struct grid_lines {
    int from;
    int to;
    int step;

    // The end itself is left out: from 0 to -65 in steps of -10 gives 0 to -60, seven lines.
    bool holds(int offset) const { return step > 0 ? offset < to : offset > to; }
};

void lay_grid(boss_object& owner, grid_lines columns, grid_lines rows) {
    for (int dx = columns.from; columns.holds(dx); dx += columns.step)
        for (int dy = rows.from; rows.holds(dy); dy += rows.step)
            create<teleport_point>(owner.position() + point{dx, dy}, owner.depth).creator = owner;
}

/// Lays the points from the miniboss inward, away from the corner that it is in.
void cornered_movement(boss_object& owner, corner away_from) {
    const int reach = owner.traits->moves.teleport_distance;
    const int step = owner.traits->moves.move_grid_size;
    const grid_lines leftward{0, -reach + step, -step};
    const grid_lines upward{0, -reach, -step};
    const grid_lines downward{0, reach, step};
    switch (away_from) {
    case corner::down_left: return lay_grid(owner, {0, reach + step, step}, upward);
    case corner::down_right: return lay_grid(owner, leftward, upward);
    case corner::up_right: return lay_grid(owner, leftward, downward);
    case corner::up_left: return lay_grid(owner, {0, reach - step, step}, downward);
    }
}

} // namespace

void boss_object::lay_points_when_due() {
    // Counts the frames of the laying turn: the first clears the old points, and frames 1 to 4
    // each lay the grid. Any other turn resets it for the next cycle.
    tlp_create = move_turn == traits->moves.turn_to_move_1 ? tlp_create + 1 : 0;
    if (tlp_create == 1) destroy_all<teleport_point>();
    if (in_range(tlp_create, 1, laying_frames)) lay_points();
}

void boss_object::lay_points() {
    if (const auto* zone = overlapping<room_corner>()) {
        if (zone->corner) cornered_movement(*this, *zone->corner);
    } else if (traits->moves.movement_type == miniboss_movement::fly_away) {
        lay_points_away_from_hero();
    } else {
        lay_square_of_points();
    }
}

void boss_object::lay_square_of_points() {
    const int reach = traits->moves.teleport_distance;
    const int step = traits->moves.move_grid_size;
    lay_grid(*this, {-reach, reach, step}, {-reach, reach + step, step});
}

void boss_object::lay_points_away_from_hero() {
    const int reach = traits->moves.teleport_distance;
    const int step = traits->moves.move_grid_size;
    const grid_lines across{-reach, reach + step, step};
    // Fleeing needs a known side, a hero more than 30 away and no solid 50 behind. The switch
    // below relies on the first of these, as player_direction can be empty.
    const bool can_flee =
        player_direction && distance_to_player > too_close_to_flee &&
        !overlapping<parent_solid>(offset_toward(opposite(*player_direction), room_to_flee));
    if (!can_flee) return lay_grid(*this, across, {-reach, reach, step});
    switch (*player_direction) {
    // The strip reaches a little past the miniboss toward the hero: with a reach of 75 and a step
    // of 10, columns run from -75 to 15.
    case side::right: return lay_grid(*this, {-reach, 2 * step, step}, across);
    case side::left: return lay_grid(*this, {-2 * step, reach, step}, across);
    case side::up: return lay_grid(*this, across, {0, reach, step});
    case side::down: return lay_grid(*this, across, {-reach, 0, 20});
    }
}

void boss_object::glide_when_due() {
    if (move_turn != traits->moves.turn_to_move_1 + 1) return;
    // The target is picked once, on frame 20. If there is no point to pick, the turn still ends
    // when move_time passes 100, so the cycle goes on.
    if (++move_time == glide_choice) move_to_inst = furthest<teleport_point>(position());
    if (move_time > 1 && move_to_inst) ease_to(move_to_inst->position(), glide_share);
    if (move_time <= glide_length) return;
    ++move_turn;
    move_time = 0;
}

/// Half of the cycles begin with a quiet turn.
void boss_object::wrap_cycle() {
    if (move_turn <= traits->moves.max_turns) return;
    move_turn = random_int(0, 1);
    move_time = 0;
}

/// With the hero on top of it and nowhere to go, it looks again and stays invulnerable for longer.
void boss_object::escape_from(const player& hero) {
    const int laying_turn = traits->moves.turn_to_move_1;
    if (vulnerable() || move_turn <= laying_turn) return;
    if (!overlaps(hero) || exists<teleport_point>()) return;
    move_time = 0;
    // Going back to the laying turn below makes the first check fail on the next call, so iturn
    // rises once per escape and not on each frame of contact.
    ++iturn;
    lay_square_of_points();
    move_turn = laying_turn;
}

void boss_object::sound_movement() {
    // A frame count, not a flag: it starts at 2 with the sound and must pass 90 before another can
    // play. Moving along one axis alone is silent.
    if (is_moving > 0) {
        if (++is_moving > move_sound_pause) is_moving = 0;
    } else if (rounded(x) != rounded(previous.x) && rounded(y) != rounded(previous.y)) {
        is_moving = 2;
        play_sound(snd_mini_boss_move);
    }
}

} // namespace vantle
