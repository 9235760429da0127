#include "rooms/castle_pillar.h"

#include "assets.h"
#include "core/game_system.h"

namespace vantle {
namespace {

constexpr int standing_depth = 170;
constexpr int rising_depth = -9999;
constexpr double tower_alpha = 0.6;
/// In the castle hub the rock stands far off, at half its size.
constexpr double far_rock_scale = 0.5;

constexpr double sunken_y = 430;
constexpr double risen_y = 160;
constexpr int frames_per_heave = 15;
constexpr double heave = 1.4;

struct tower_art {
    room_id room;
    double from_x;
    double to_x;
    sprite_id sprite;
};

// The towers grow taller toward the middle. Where two rows match, the later one holds.
constexpr tower_art art_by_place[] = {
    {room_intro_intro, 190, 306, spr_castle_5},    {room_intro_intro, 130, 170, spr_castle_4},
    {room_intro_intro, 310, 350, spr_castle_4},    {room_intro_intro, 110, 130, spr_castle_3},
    {room_intro_intro, 350, 370, spr_castle_3},    {room_intro_intro, 90, 90, spr_castle_2},
    {room_intro_intro, 390, 390, spr_castle_2},    {room_HUB_HUB, 245, 245, spr_castle_5},
    {room_HUB_HUB, 255, 255, spr_castle_5},        {room_HUB_HUB, 0, 185, spr_castle_2},
    {room_HUB_HUB, 315, room_width, spr_castle_2}, {room_HUB_HUB, 195, 225, spr_castle_3},
    {room_HUB_HUB, 275, 305, spr_castle_3},
};

void draw_rock(const castle_pillar& middle) {
    const point at = middle.position() + point{8, 0};
    if (current_room() != room_HUB_HUB) {
        draw_sprite(spr_below_castle, 0, at);
        return;
    }
    // The rock bobs twice as far as the towers on it.
    draw_sprite(spr_below_castle, 0, at + point{0, game().castle_y_sol_offset},
                {.xscale = far_rock_scale, .yscale = far_rock_scale, .alpha = tower_alpha});
}

} // namespace

void castle_pillar::on_create() {
    sprite = spr_castle_1;
    image_speed = 0;
    depth = standing_depth;
    for (const tower_art& row : art_by_place) {
        if (row.room != current_room() || !in_range(x, row.from_x, row.to_x)) continue;
        sprite = row.sprite;
        image = random_int(0, 10);
        xscale = pick({-1, 1});
    }
    if (current_room() == room_intro_intro) {
        y = sunken_y;
        // Once it has been sunk, it stays down.
        rise = !game().bad_ending;
    }
}

void castle_pillar::on_frame() {
    alpha = tower_alpha;
    if (current_room() == room_HUB_HUB) y = start.y + game().castle_y_sol_offset;
    if (!rise) return;
    depth = rising_depth;
    if (++rise_time % frames_per_heave == 0 && y > risen_y) y -= heave;
}

void castle_pillar::on_draw() {
    if (is_middle) draw_rock(*this);
    draw_self();
    if (current_room() == room_HUB_HUB) set_draw_alpha(0.7);
}

} // namespace vantle
