/*
 * Checks what starting a room sets up: the intro or its omission, the look and music of each
 * world, the enemy budget and the saved furthest world. Rooms are entered through the game itself,
 * except for the budget, whose inputs are written straight into the game state before the one
 * function that reads them is called.
 */
#include "core/enemy_budget.h"
#include "enemies/enemy_kind.h"
#include "tests/support/world_test.h"

namespace vantle {
namespace {

using room_start = world_test;

// Counts how many enemies of this kind the last filling of the budget has planned.
int seeded(enemy_kind kind) {
    return static_cast<int>(std::ranges::count(game().enemies_spawn_seed, kind));
}

TEST_F(room_start, the_intro_has_its_music_and_is_skipped_from_the_third_run) {
    game().runs = 1;
    enter(room_base);
    run(30);
    EXPECT_EQ(current_room(), room_intro_intro);
    EXPECT_TRUE(is_playing(msc_intro));

    game().runs = 2;
    enter(room_base);
    run(3);
    EXPECT_EQ(current_room(), room_HUB_HUB);
    EXPECT_FALSE(is_playing(msc_intro));
}

TEST_F(room_start, each_world_gets_its_colours_tiles_and_music) {
    const struct {
        int levels;
        sprite_id tiles;
        sound_id music;
    } worlds[] = {{27, spr_tiles_1, msc_main},
                  {5, spr_tiles_2, msc_main_2},
                  {19, spr_tiles_3, msc_main_3},
                  {8, spr_tiles_4, msc_main_4}};
    for (int world = 1; const auto& expected : worlds) {
        start_in_world(world++);
        EXPECT_EQ(get<posterise_filter>(find_layer("Effect_1")->filter).levels, expected.levels);
        EXPECT_EQ(find_layer("Tiles_1")->sprite, expected.tiles);
        EXPECT_EQ(game().music_main, expected.music);
        // This layer belongs to the other look, which the bad ending switches on below, so an
        // ordinary world must not have it.
        EXPECT_FALSE(find_layer("Effect_6"));
    }
    game().bad_ending = true;
    enter(room_big_boss_3);
    for (const char* name : {"Effect_8", "Effect_6", "Effect_5", "Effect_4"})
        EXPECT_TRUE(find_layer(name)) << name;
}

TEST_F(room_start, the_budget_follows_world_level_and_loop) {
    using enum enemy_kind;
    const struct {
        int world, level, furthest;
        bool second_loop, rand_spawn;
        int total;
        enemy_kind kind;
        int of_kind;
    } cases[] = {
        {1, 1, 1, false, false, 3, small_fly, 1},
        {1, 7, 1, false, false, 9, normal_shotgun, 0},
        {1, 7, 2, false, false, 10, normal_shotgun, 1},
        {1, 6, 2, true, false, 10, fly_explode, 2},
        {2, 7, 2, false, false, 4, normal, 0},
        {2, 7, 2, false, true, 6, normal, 2},
        {3, 9, 3, true, false, 9, fly_explode_rebound, 2},
        {4, 4, 4, true, false, 6, fly_explode_ghost, 1},
        {4, 11, 4, true, false, 0, normal, 0},
        {0, 1, 1, true, false, 0, normal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " level " << c.level);
        auto& g = game();
        g.world = c.world;
        g.level = c.level;
        g.max_world_reached = c.furthest;
        g.bad_ending = c.second_loop;
        g.rand_spawn = c.rand_spawn;
        // All rows share one game, so each filling has to replace the last one; leftovers would
        // spoil the exact counts.
        fill_enemy_budget();
        EXPECT_EQ(g.max_enemies, c.total);
        EXPECT_EQ(seeded(c.kind), c.of_kind);
    }
}

TEST_F(room_start, a_new_furthest_world_is_saved_at_once) {
    enter(room_hub_world_1);
    relaunch();
    EXPECT_EQ(game().max_world_reached, 2);
}

} // namespace
} // namespace vantle
