/*
 * Checks the decoration of rooms: what grows where, how it moves, and how specks, backdrop and
 * castle depend on the world or the story. Tests set game().world first and then create the object
 * or run a frame, since the world decides how it behaves. In these coordinates y grows downward,
 * so a smaller y is higher.
 */
#include "player/effects.h"
#include "rooms/background.h"
#include "rooms/castle_pillar.h"
#include "rooms/decorations.h"
#include "rooms/weather.h"
#include "tests/rooms/stage.h"

namespace vantle {
namespace {

struct scenery : stage_test {
    /// What a candidate at `at` grows into, if anything.
    mid_assets* grow(point at, bool in_a_zone = true) {
        // Earlier growth and zones are cleared away, so what is found below can only come from
        // this candidate.
        destroy_all<mid_assets>();
        destroy_all<mid_asset_blocker>();
        if (in_a_zone) {
            auto& zone = create<mid_asset_blocker>();
            // Centres the zone on the candidate, wherever the zone's own origin lies.
            zone.move_by(at - zone.box().centre());
        }
        create<asset_spawner>(at);
        run(4);
        // Null when nothing grew, which the callers test for.
        return first<mid_assets>();
    }
};

TEST_F(scenery, grows_on_open_floors_and_in_the_crypt_on_every_surface) {
    run(60); // past the room's own candidates
    block(100, 200, 10, 1);
    block(100, 100, 1, 5);
    block(200, 160, 2, 1);
    run(6);
    // No decoration has this angle, so it can mark the places that must stay bare.
    constexpr double nothing = -1;
    const struct {
        int world;
        // Points that grow lie 10 pixels from their surface. In world 2, (130, 130) is right of
        // the pillar and gets 270, (90, 130) is left of it and gets 90, and (170, 230) hangs under
        // the floor at 180. Places too near a wall or a low block stay bare.
        point at;
        double angle;
    } cases[] = {{1, {170, 190}, 0},       {1, {130, 190}, nothing}, {1, {130, 130}, nothing},
                 {1, {170, 130}, nothing}, {1, {190, 190}, nothing}, {2, {210, 190}, nothing},
                 {2, {130, 130}, 270},     {2, {90, 130}, 90},       {2, {170, 230}, 180}};
    for (const auto& each : cases) {
        game().world = each.world;
        const auto* grown = grow(each.at);
        EXPECT_EQ(grown ? grown->angle : nothing, each.angle) << each.at.x << ", " << each.at.y;
    }
    EXPECT_FALSE(grow({170, 190}, false));
}

TEST_F(scenery, hops_at_a_landing_and_comes_back_to_its_floor) {
    game().world = 1;
    block(100, 200, 10, 1);
    const auto& tuft = create<mid_assets>({170, 190});
    create<stomp_area>({170, 190});
    run(4);
    // Up by more than 5 pixels four frames after the stomp.
    EXPECT_LT(tuft.y, 185);
    run(30);
    EXPECT_NEAR(tuft.y, 190, 1);
}

TEST_F(scenery, sinks_in_the_crypt_toward_the_surface_that_its_angle_points_at) {
    game().world = 2;
    constexpr point start{170, 190};
    const struct {
        // The slight lean of 180.4 still counts as upside down. The diagonal 135 points at no
        // surface, and 100 is away from its rest angle of 90, so neither of these sinks.
        double angle;
        double rest_angle;
        point into; ///< The sink, exact; across it the decoration slides up to 6 pixels.
    } cases[] = {{0, 0, {0, 6}},      {90, 90, {6, 0}}, {180.4, 180.4, {0, -6}},
                 {270, 270, {-6, 0}}, {135, 135, {}},   {100, 90, {}}};
    for (const auto& each : cases) {
        destroy_all<mid_assets>();
        auto& decoration = create<mid_assets>(start);
        decoration.angle = each.angle;
        decoration.fixed_image_angle = each.rest_angle;
        run(10);
        const point moved = decoration.position() - start;
        if (each.into == point{}) {
            EXPECT_EQ(moved, point{}) << each.angle;
            continue;
        }
        const bool sinks_down = each.into.y != 0;
        EXPECT_EQ(sinks_down ? moved.y : moved.x, sinks_down ? each.into.y : each.into.x)
            << each.angle;
        EXPECT_LE(std::abs(sinks_down ? moved.x : moved.y), 6) << each.angle;
    }
}

TEST_F(scenery, specks_fall_in_the_orchard_rise_in_the_keep_and_all_fade) {
    for (const auto& [world, way] : {std::pair{1, 1}, {2, 0}, {4, -1}}) {
        game().world = world;
        const auto& speck = create<scenary_part>({240, 135});
        run(50);
        // Two pixels in 50 frames, down in world 1 and up in world 4, while in world 2 the speck
        // keeps its height.
        EXPECT_NEAR(speck.y, 135 + 2 * way, tolerance);
        run(111);
        EXPECT_FALSE(exists<scenary_part>());
    }
}

TEST_F(scenery, backdrop_follows_the_world_and_the_last_boss_has_his_own) {
    const auto& backdrop = *first<background>();
    game().world = 4;
    run();
    EXPECT_EQ(backdrop.sprite, spr_bg_4);
    // The world stays at 4, so the new backdrop can only come from this flag.
    game().is_big_boss_room = true;
    run();
    EXPECT_EQ(backdrop.sprite, spr_bg_5);
}

TEST_F(scenery, castle_rises_in_the_intro_until_it_has_been_sunk) {
    for (const bool sunk : {false, true}) {
        game().bad_ending = sunk;
        enter(room_intro_intro);
        run(150);
        // After 150 frames the castle has risen 14 pixels above the 430 at which a sunk one stays.
        EXPECT_NEAR(first<castle_pillar>()->y, sunk ? 430 : 416, tolerance);
    }
}

} // namespace
} // namespace vantle
