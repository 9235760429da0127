/*
 * Sets up a room's blocks, picks their art by size and world, and bobs them where blocks hover.
 * The bob changes only y_sol_offset, which on_draw adds to the drawn height, so the block's own
 * position stays put. hover_of_block_beside hands the same offset to whatever sits against a
 * block.
 */
#include "rooms/solid.h"

#include "assets.h"
#include "core/game_system.h"
#include "rooms/solid_edges.h"

namespace vantle {
namespace {

constexpr int hover_reach = 2;
constexpr int hover_world = 5;
constexpr double touch = 5;

constexpr int markers_frame = 5;
constexpr int plain_art_frame = 60;
constexpr int last_counted_frame = 499;
constexpr int markers_depth = -14991;
constexpr int boundaries_depth = -14999;

struct block_art {
    int width;
    int height;
    std::array<sprite_id, 5> by_world;
};

// A sprite's name gives rows by columns.
constexpr block_art art_by_size[] = {
    {1, 1, {spr_1x1, spr_1x1_a2, spr_1x1_a3, spr_1x1_a4, spr_1x1_a5}},
    {2, 1, {spr_1x2, spr_1x2_a2, spr_1x2_a3, spr_1x2_a4, spr_1x2_a5}},
    {3, 1, {spr_1x3, spr_1x3_a2, spr_1x3_a3, spr_1x3_a4, spr_1x3_a5}},
    {1, 2, {spr_2x1, spr_2x1_a2, spr_2x1_a3, spr_2x1_a4, spr_2x1_a5}},
    {1, 3, {spr_3x1, spr_3x1_a2, spr_3x1_a3, spr_3x1_a4, spr_3x1_a5}},
    {2, 2, {spr_2x2, spr_2x2_a2, spr_2x2_a3, spr_2x2_a4, spr_2x2_a5}},
};

} // namespace

void parent_solid::on_create() {
    sprite = spr_parent_solid;
}

void solid::on_create() {
    // The mask stays as set here while on_frame swaps the sprite.
    sprite = mask = spr_solid_stretch;
    image_speed = 0;
    cst_imgindex = static_cast<int>((x + y) / 10) + game().solid_index_variant;

    if (xscale > 3 || yscale > 3) place<boundaries>({position(), boundaries_depth, xscale, yscale});

    if (blocks_hover()) y_sol_offset = random_int(-hover_reach, hover_reach);
    y_sol_speed = random_int(39, 48);
    y_sold_dir = pick({side::up, side::down});
}

void solid::on_frame() {
    // Runs before the count, so it sees the marker frame one frame after the markers are made, and
    // just once.
    if (blocks_hover()) hover();
    count_up(time, last_counted_frame);
    if (time == markers_frame)
        for (const point corner : corner_cells()) create<solid_edges>(corner, markers_depth);
    depth = block_depth;
    sprite = art();
}

void solid::on_draw() {
    // In the castle hub, castle_pillar::on_draw leaves the draw alpha at 0.7.
    set_draw_alpha(1);
    // Never stretched: the room's tiles cover a block that is larger than its art.
    if (!is_altar) draw_sprite(sprite, cst_imgindex, {x, y + y_sol_offset}, {.angle = angle});
}

// The four cells that touch the block only at its corners. With cells of 20 pixels, a 2 by 1 block
// at 100, 100 gives 140, 120 first. moving_platform ties each marker to its index here, so the
// order must stay fixed.
std::array<point, 4> solid::corner_cells() const {
    const double left = x - cell_size;
    const double top = y - cell_size;
    const double right = x + cell_size * xscale;
    const double bottom = y + cell_size * yscale;
    return {point{right, bottom}, point{left, bottom}, point{right, top}, point{left, top}};
}

void solid::hover() {
    ++y_sol_time;
    // Turning before the step keeps the offset within -2 to 2. At a speed of 40 the way from one
    // end to the other takes 160 frames.
    if (y_sol_offset <= -hover_reach) y_sold_dir = side::down;
    if (y_sol_offset >= hover_reach) y_sold_dir = side::up;
    if (y_sol_time % y_sol_speed == 0) y_sol_offset += step_y(y_sold_dir);
    if (time == markers_frame) adopt_neighbours_hover();
}

/// All blocks of a room count from the same frame, so those that touch move as one from here on.
void solid::adopt_neighbours_hover() {
    // The first neighbour found wins, looking below, above, left and right in that order.
    for (const point toward : {point{0, touch}, {0, -touch}, {-touch, 0}, {touch, 0}}) {
        if (const auto* neighbour = overlapping<solid>(toward)) {
            y_sol_offset = neighbour->y_sol_offset;
            y_sold_dir = neighbour->y_sold_dir;
            y_sol_speed = neighbour->y_sol_speed;
            return;
        }
    }
}

sprite_id solid::art() const {
    // The castle hub borrows the fifth world's art.
    const int world = blocks_hover() ? hover_world : game().world;
    for (const block_art& row : art_by_size) {
        if (xscale == row.width && yscale == row.height)
            return in_range(world, 1, hover_world) ? row.by_world[world - 1] : spr_1x1;
    }
    if (xscale == 4 && yscale == 1) return spr_1x4_a5;
    if (xscale == 1 && yscale == 4) return spr_4x1_a5;
    // Sizes without art of their own end here: a 6 by 2 block changes at frame 60, while a 6 by 6
    // one keeps the stretched art.
    const bool thin = xscale < 5 || yscale < 5;
    return thin && time >= plain_art_frame ? spr_solid_nocorners : spr_solid_stretch;
}

bool blocks_hover() {
    return game().world == hover_world || current_room() == room_HUB_HUB;
}

int hover_of_block_beside(const instance& rider, int otherwise) {
    if (!blocks_hover()) return otherwise;
    for (const point toward : {point{touch, 0}, {-touch, 0}, {0, touch}, {0, -touch}})
        if (const auto* block = rider.overlapping<solid>(toward)) return block->y_sol_offset;
    return otherwise;
}

} // namespace vantle
