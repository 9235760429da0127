/*
 * Puts a boss in its room and supplies the moves that the boss tests are built from. Both ways in
 * create a healer before they hand out the first boss found; the caller then plays the intro to
 * its end before passing turns or striking. A whole fight repeats one choice of move, made anew
 * from where everything stands.
 */
#include "tests/bosses/fight_test.h"

#include "bosses/boss_table.h"
#include "player/hook_next.h"
#include "player/knife_get.h"
#include "rooms/solid.h"
#include "tests/support/hero_input.h"

namespace vantle {
namespace {

/// Undoes whatever harm the hero comes to.
struct healer : object<healer> {
    void on_frame_end() override { game().player_hp = game().player_max_hp; }
};

} // namespace

big_boss& fight_test::enter_world_boss(int world, side heading) {
    step_into_room(*session, boss_table[world - 1].room, opposite(heading));
    create<healer>();
    return *first<big_boss>();
}

boss_object& fight_test::enter_miniboss(int kind, room_id room) {
    constexpr std::array world_of_kind{1, 4, 1, 2, 3, 3, 1, 3, 2, 4, 4, 2};
    start_in_world(world_of_kind[kind]);
    step_into_room(*session, room);
    // Cut down to this one kind, the list settles which miniboss comes. It is empty again once the
    // intro is over.
    game().boss_list = {kind};
    create<healer>();
    return *first<boss_object>();
}

void fight_test::play_intro() {
    run(after_intro - game().room_time);
}

void fight_test::pass_turn(int rest) {
    for (auto& each : all<big_boss>()) each.knife_turn = 3;
    for (auto& each : all<boss_object>()) each.timer[boss_object::throw_poke] = 7;
    run(rest);
}

void fight_test::strike(const instance& target) {
    create<knife>(target.position()).type = sword_type::ghost;
    run(12);
}

void fight_test::attack(const boss_parent& target) {
    const point here = hero().position();
    const bool can_hurt = hero().knifes > 0 && target.iturn == 0;
    const auto* lying = first<knife_get>();
    const point goal = hero().knifes == 0 && lying ? lying->position() : target.position();
    const hook_next* best = nullptr;
    double best_cost = far_away;
    for (const auto& spot : all<hook_next>()) {
        const bool cuts = can_hurt && crosses(target, here, spot.position());
        // A jump that cuts the target costs nothing and so beats the others. The random 1 to 120
        // added to a plain distance varies the route, so the hero does not shuttle between the
        // same hooks.
        const double cost = cuts ? 0 : distance(spot.position(), goal) + random_real(1, 120);
        if (cost >= best_cost) continue;
        best = &spot;
        best_cost = cost;
    }
    const bool clear_shot = distance(here, goal) < 100 && !on_line<parent_solid>(here, goal);
    hero_input pad{*this};
    // A best cost above zero means that no jump would cut, so a throw is tried, in half of the
    // cases.
    if (can_hurt && best_cost > 0 && clear_shot && one_in(2))
        pad.throw_toward(goal);
    else if (best)
        pad.jump_to(best->position());
    run(10);
}

bool fight_test::fight_to_the_death(handle<boss_parent> target) {
    for (int move = 0; move < 600 && target; ++move) attack(*target);
    return !target;
}

} // namespace vantle
