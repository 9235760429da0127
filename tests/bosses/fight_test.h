#pragma once

#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "player/knife.h"
#include "tests/support/world_test.h"

namespace vantle {

/// A boss in one of its real rooms, and a hero who is played through the pad and cannot die.
struct fight_test : world_test {
    /// `room_time` by which every intro is over.
    static constexpr int after_intro = 420;

    /// These two stop as soon as the room has started; `play_intro` goes on from there.
    big_boss& enter_world_boss(int world, side heading = side::right);
    boss_object& enter_miniboss(int kind, room_id room = room_boss_a1);
    void play_intro();

    /// The turn signal of a throw, without the sword, and `rest` frames after it.
    void pass_turn(int rest = 110);
    /// A sword that appears inside `target`, and the frames until its hit has landed.
    void strike(const instance& target);

    /// One move of a simple player: cut or throw at `target` if it can, else get closer.
    void attack(const boss_parent& target);
    /// Whether `target` died within a generous number of moves.
    bool fight_to_the_death(handle<boss_parent> target);
};

} // namespace vantle
