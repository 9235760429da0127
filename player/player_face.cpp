/*
 * Lays the hero's eyes over its body as a sprite of their own. At the start of each frame the face
 * copies the hero's depth, angle and horizontal scale, then hides unless the body's pose is one
 * drawn without eyes. For such a pose the surface and facing select a row of eye_poses, which
 * gives the place, and the direction to the cursor selects a column, which gives the image.
 * Drawing comes later and adds the hero's flash.
 */
#include "player/player_face.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/player_exit_anim.h"

namespace vantle {
namespace {

constexpr int sector_count = 6;

/// Where the eyes sit and how they look, for one surface and facing.
struct eye_pose {
    double surface;
    int facing;
    // At a scale of 0.3 the rounded reading is 0 and fits no row, so the face is not moved; the
    // plain sign gives 1 and fits at once.
    bool facing_rounded; ///< Whether the facing is read from the hero's scale rounded.
    point offset;
    point bob_high; ///< Added on the first two images of the hero's pose...
    point bob_low;  ///< ...and this on the others.
    // Indexed by the column of a sector, not by the sector's place in its table.
    std::array<int, sector_count> images;
};

// Each of the four surfaces appears once with either facing, so at most one row fits. The surface
// is compared exactly with the hero's angle.
constexpr std::array<eye_pose, 8> eye_poses{{
    {floor_angle, 1, false, {2, -6}, {0, -1}, {}, {1, 0, 2, 3, 4, 5}},
    {floor_angle, -1, true, {-2, -6}, {0, -1}, {}, {0, 1, 3, 2, 5, 4}},
    {ceiling_angle, 1, true, {-2, 6}, {}, {0, -1}, {0, 1, 5, 4, 3, 2}},
    {ceiling_angle, -1, false, {2, 6}, {0, 1}, {}, {1, 0, 4, 5, 2, 3}},
    {left_wall_angle, 1, true, {6, 2}, {1, 0}, {}, {0, 1, 2, 3, 4, 5}},
    {left_wall_angle, -1, true, {6, -2}, {1, 0}, {}, {1, 0, 3, 2, 5, 4}},
    {right_wall_angle, -1, true, {-6, 2}, {-1, 0}, {}, {0, 1, 4, 5, 2, 3}},
    {right_wall_angle, 1, true, {-6, -2}, {-1, 0}, {}, {1, 0, 5, 4, 3, 2}},
}};

/// A range of look directions, ends excluded. The first that holds the direction counts.
struct sector {
    double from;
    double to;
    int column;
};

// Ranges overlap, so their order matters: 200 lies in both 135 to 225 and 180 to 270 and gives
// column 1, while 240 gives column 5. A direction right on a shared end, such as 90, is in none.
constexpr std::array<sector, 7> level_sectors{{{0, 45, 0},
                                               {315, 359, 0},
                                               {135, 225, 1},
                                               {45, 90, 2},
                                               {90, 135, 3},
                                               {270, 359, 4},
                                               {180, 270, 5}}};
// Here the narrow ranges come before the wide ones: 100 gives column 0 although it also lies in
// the ranges of columns 3 and 5, while 20 gives 3 and 150 gives 5.
constexpr std::array<sector, sector_count> wall_sectors{
    {{45, 135, 0}, {225, 315, 1}, {270, 359, 2}, {0, 135, 3}, {180, 269, 4}, {90, 180, 5}}};

std::optional<int> sector_of(std::span<const sector> sectors, double look) {
    for (const sector& each : sectors)
        if (look > each.from && look < each.to) return each.column;
    return std::nullopt;
}

bool is_drawn_without_eyes(const player& hero) {
    const bool crouching =
        hero.sprite == spr_crouch_with_sword || hero.sprite == spr_crouch_no_sword;
    // Of the crouch, only the images past 8 get eyes from here.
    return hero.sprite == spr_player_idle || hero.sprite == spr_player_idle_no_sword ||
           (crouching && is_above(hero.image, 8));
}

} // namespace

void player_face::on_create() {
    sprite = spr_player_face;
    image_speed = 0;
    visible = false;
}

void player_face::on_frame_begin() {
    const auto* cursor = first<mouse>();
    const auto* hero = first<player>();
    // Without a cursor or a hero the face stays as the last frame left it, its visibility
    // included.
    if (!cursor || !hero) return;

    depth = hero->depth - 1;
    angle = hero->angle;
    xscale = hero->c_image_xscale;
    if (is_drawn_without_eyes(*hero))
        sit_on(*hero, hero->direction_to(*cursor));
    else
        visible = false;
}

void player_face::sit_on(const player& hero, double look) {
    const double scale = hero.c_image_xscale;
    for (const eye_pose& pose : eye_poses) {
        const int facing = pose.facing_rounded ? sign(rounded(scale)) : sign(scale);
        if (pose.surface != hero.angle || pose.facing != facing) continue;
        // Images are fractional: 1.4 still rounds to 1 and takes the high bob, 1.6 takes the low
        // one.
        const point bob = rounded(hero.image) <= 1 ? pose.bob_high : pose.bob_low;
        move_to(hero.position() + pose.offset + bob + point{0, hero.y_sol_offset});

        const bool in_arrival_pose = pose.surface == floor_angle && facing == 1;
        // The pose on the floor facing right shows eyes as soon as the hero is visible. The others
        // wait until the room has run for more than 170 frames.
        visible = in_arrival_pose ? hero.visible : game().room_time > 170;
        const auto column = is_wall_angle(pose.surface) ? sector_of(wall_sectors, look)
                                                        : sector_of(level_sectors, look);
        // A direction between two sectors keeps the previous image, so the eyes do not jump there.
        if (column) image = pose.images[*column];
    }
}

void player_face::on_draw() {
    const auto* hero = first<player>();
    if (!hero || exists<player_exit_anim>()) return;
    // While the hero has protection left the eyes are not drawn, but the flash below still is.
    if (hero->iframe == 0) draw_self();
    xscale = hero->c_image_xscale;
    yscale = hero->c_image_yscale;
    hero->player_flash(*this);
}

} // namespace vantle
