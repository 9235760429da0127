/*
 * Checks how enemies come into a room. The first test loads real rooms and plays turns in them,
 * while the others create enemies and spawners by hand in the hall. Both depend on
 * enemies_spawn_seed, the list of kinds still to come, from which each new enemy takes one entry
 * while there are any.
 */
#include "enemies/enemy_spawner.h"
#include "tests/enemies/hall.h"
#include "tests/support/world_test.h"

#include <vector>

namespace vantle {
namespace {

using room_filling = world_test;

std::vector<point> positions_of_enemies_and_bullets() {
    std::vector<point> found;
    for (const auto& foe : all<enemy>()) found.push_back(foe.position());
    for (const auto& shot : all<bullet>()) found.push_back(shot.position());
    return found;
}

TEST_F(room_filling, rooms_of_every_world_fill_by_their_budget_and_rest_while_the_hero_rests) {
    for (const room_id room :
         {room_5_4, room_20_4, room_7_3, room_31_3, room_9, room_40, room_12_2, room_45_2}) {
        SCOPED_TRACE(name_of(room));
        start_afresh();
        start_in_room(room);
        run(200);
        // A newcomer may crowd out the last spawner beside it.
        EXPECT_TRUE(in_range(count<enemy>(), game().max_enemies - 1, game().max_enemies));
        // Enemies present and seeds unspent make up the budget together: with a budget of 5 and a
        // spawner crowded out, 4 enemies leave 1 seed.
        EXPECT_EQ(count<enemy>() + std::ssize(game().enemies_spawn_seed), game().max_enemies);
        for (const auto& foe : all<enemy>()) EXPECT_GT(foe.distance_to(hero()), 25);

        hero_input pad{*this};
        for (int turn = 0; turn < 12 && current_room() == room; ++turn) {
            // Refilled so that the hero lives through all the turns, which also end early if he
            // leaves the room.
            game().player_hp = game().player_max_hp;
            pad.pass_turn();
            pad.let_go();
            run(150);
            const auto resting = positions_of_enemies_and_bullets();
            run(30);
            // The lists also differ in length if anything appears or vanishes during the 30
            // frames.
            EXPECT_TRUE(positions_of_enemies_and_bullets() == resting) << turn;
            for (const auto& foe : all<enemy>())
                EXPECT_FALSE(at_point<parent_solid>(foe.position()));
        }
    }
}

using spawning = hall_test;

TEST_F(spawning, a_forced_kind_still_uses_up_a_seed_and_the_unseeded_become_flyers) {
    game().enemies_spawn_seed = {enemy_kind::sniper};
    EXPECT_EQ(add(enemy_kind::normal, far_floor)->enemy_type, enemy_kind::normal);
    // The only seed went to the enemy before, although its kind was forced. This one therefore has
    // no kind until its first frame makes it a flyer.
    handle<enemy> unseeded = create<enemy>(far_air);
    EXPECT_FALSE(unseeded->enemy_type);
    run(1);
    EXPECT_TRUE(unseeded->flies());
}

TEST_F(spawning, a_spawner_needs_a_whole_tile_beside_it_and_room_from_the_hero) {
    game().max_enemies = 5;
    add_block({240, 180, 250, 200});
    // In order: on the floor; in mid-air with no surface beside it; inside the floor, which begins
    // at y 220; above the block, which is 10 px wide and fills only half a tile; and on the floor
    // but just 40 px from the hero. The spawner itself disappears in every case.
    const std::pair<point, bool> cases[] = {{far_floor, true},
                                            {far_air, false},
                                            {{330, 230}, false},
                                            {{250, 170}, false},
                                            {floor_spot + point{40, 0}, false}};
    for (const auto& [at, spawns] : cases) {
        create<enemy_spawner>(at);
        run(42);
        EXPECT_EQ(exists<enemy>(), spawns) << at.x << ", " << at.y;
        EXPECT_FALSE(exists<enemy_spawner>());
        destroy_all<enemy>();
    }
}

} // namespace
} // namespace vantle
