/*
 * Draws the picture behind a room and the scenery nearest to it. The backdrop rolls its wires and
 * rare egg once, at creation, then takes its art from the game's current world on every frame, so
 * a change of world or boss flag shows at once. Its mirroring and image come later, from values
 * shared through game().
 */
#include "rooms/background.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/room_chain.h"

namespace vantle {
namespace {

// Greater depths lie farther back: the backdrop, then the masonry, then the trees.
constexpr int backdrop_depth = 320;
constexpr int stretch_depth = 309;
constexpr int in_between_depth = 305;

// By now the map marker has told the controller how this room's backdrop looks.
constexpr int variant_room_frame = 15;

constexpr int wire_world = 5;
constexpr colour wire_colour = rgb(115, 23, 45);
/// The top and bottom wires are shorter than the middle one by this much at each end.
constexpr double short_wire_inset = 90;
constexpr double egg_alpha = 0.7;

constexpr std::array backdrop_by_world{spr_bg, spr_bg_2, spr_bg_3, spr_bg_4, spr_bg_5};

// The inset shortens both ends: with 90, left falls in 180 to 220 and right in 290 to 340.
background::wire random_wire(int highest, int lowest, double inset) {
    return {random_int(90, 130) + inset, random_int(380, 430) - inset,
            static_cast<double>(random_int(highest, lowest))};
}

std::optional<background::easter_egg> rare_egg(const background& backdrop) {
    if (!one_in(101)) return std::nullopt;
    const sprite_info& area = info(backdrop.sprite);
    const point offset{random_int(0, area.width), random_int(0, area.height)};
    return background::easter_egg{one_in(4) ? spr_easter_egg_2 : spr_easter_egg_1,
                                  backdrop.position() + offset};
}

// A world outside 1 to 5 leaves the sprite as it was.
void take_the_worlds_art(background& backdrop) {
    const int world = game().world;
    if (world == 4 && game().is_big_boss_room)
        backdrop.sprite = spr_bg_5;
    else if (in_range(world, 1, backdrop_by_world.size()))
        backdrop.sprite = backdrop_by_world[world - 1];
}

bool room_has_its_own_sky() {
    return in_room({room_HUB_HUB, room_title, room_intro_intro});
}

} // namespace

void background::on_create() {
    sprite = spr_background;
    image_speed = 0;
    wires = {random_wire(20, 90, short_wire_inset), random_wire(110, 160, 0),
             random_wire(170, 260, short_wire_inset)};
    // Rolled while the sprite is still spr_background, so the egg's offset is measured on that
    // sprite and not on the world's art.
    egg = rare_egg(*this);
    take_the_worlds_art(*this);
    if (room_has_its_own_sky()) destroy();
}

void background::on_frame() {
    take_the_worlds_art(*this);
    depth = backdrop_depth;
    // The equality holds for one frame, so a backdrop made later keeps its own mirroring and
    // image.
    if (game().room_time == variant_room_frame) {
        xscale = game().background_xscale;
        image = game().background_img_index;
    }
}

void background::on_draw() {
    draw_self();
    if (game().world == wire_world)
        for (const wire& each : wires)
            draw_line({each.left, each.y}, {each.right, each.y}, wire_colour);
    if (egg) draw_sprite(egg->sprite, game().world - 1, egg->at, {.alpha = egg_alpha});
}

void layer_stretch::on_create() {
    sprite = spr_layer_stretch;
    depth = stretch_depth;
}

void in_between_scenary::on_create() {
    sprite = spr_area_1_inbetween;
    image_speed = 0;
    depth = in_between_depth;
}

void in_between_scenary::on_frame() {
    // The count runs on past 3, so the report comes once.
    if (++time != 3) return;
    debug_line("depth " + std::to_string(rounded(depth)));
    debug_line(std::to_string(rounded(x)));
    debug_line(std::to_string(rounded(y)));
}

void walls::on_frame() {
    destroy();
}

} // namespace vantle
