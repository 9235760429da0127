/*
 * Checks that the face follows the hero's pose, both in its place on the hood and in whether it
 * shows. The tests set sprite and image by hand with the image speed at zero, so the pose holds
 * while one frame runs, and then read the face.
 */
#include "assets.h"
#include "player/player_face.h"
#include "tests/player/arena.h"

namespace vantle {
namespace {

using look = arena_test;

TEST_F(look, eyes_sit_on_the_hood_for_each_surface_facing_and_bob) {
    // The two facings on the ceiling are not mirror images: facing 1 has the eyes at 6 and 5,
    // facing -1 at 7 and 6. One row cannot be derived from the other.
    const struct {
        point spot;
        int facing;
        point raised; ///< Where the eyes sit from the hero on the first images of its pose...
        point sunk;   ///< ...and on the others.
    } cases[] = {
        {floor_spot, 1, {2, -7}, {2, -6}},       {floor_spot, -1, {-2, -7}, {-2, -6}},
        {ceiling_spot, 1, {-2, 6}, {-2, 5}},     {ceiling_spot, -1, {2, 7}, {2, 6}},
        {left_wall_spot, 1, {7, 2}, {6, 2}},     {left_wall_spot, -1, {7, -2}, {6, -2}},
        {right_wall_spot, -1, {-7, 2}, {-6, 2}}, {right_wall_spot, 1, {-7, -2}, {-6, -2}},
    };
    for (const auto& each : cases) {
        // Cases for the same spot follow each other, so the hero jumps only when the surface
        // changes.
        if (hero().position() != each.spot) {
            ASSERT_TRUE(pad.jump_to(each.spot));
        }
        for (const int image : {0, 2}) {
            player& pose = hero();
            pose.sprite = spr_player_idle;
            pose.image = image;
            pose.image_speed = 0;
            pose.c_image_xscale = each.facing;
            // The offset is part of the reference point, which is taken before the frame runs.
            const point hero_at = pose.position() + point{0, pose.y_sol_offset};
            run();
            const point expected = image == 0 ? each.raised : each.sunk;
            EXPECT_EQ(first<player_face>()->position() - hero_at, expected)
                << "angle " << pose.angle << ", facing " << each.facing << ", image " << image;
        }
    }
}

TEST_F(look, eyes_open_only_once_a_crouch_has_passed_its_eighth_image) {
    // 8 keeps the eyes shut and 8.2 opens them, so the fraction of the image counts.
    const struct {
        sprite_id sprite;
        double image;
        bool eyes;
    } cases[] = {
        {spr_crouch_with_sword, 7.8, false}, {spr_crouch_with_sword, 8, false},
        {spr_crouch_with_sword, 8.2, true},  {spr_crouch_no_sword, 8, false},
        {spr_crouch_no_sword, 9, true},
    };
    run(200);
    for (const auto& each : cases) {
        player& pose = hero();
        pose.sprite = each.sprite;
        pose.image = each.image;
        pose.image_speed = 0;
        run();
        EXPECT_EQ(first<player_face>()->visible, each.eyes) << "image " << each.image;
    }
}

} // namespace
} // namespace vantle
