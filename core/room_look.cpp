/*
 * Dresses a room as it starts by writing filters, sprites and depths to its named layers. The
 * room, the world and the loop decide the colours, and a boss room gets its heat on top of them.
 * It reads `world` and the boss flag, so `classify_room` must have run. The colour levels and the
 * tile index stay in the controller for rooms that set none.
 */
#include "core/room_look.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/room_chain.h"

namespace vantle {
namespace {

struct world_look {
    int colour_levels;
    sprite_id tiles;
};

// Indexed by `world - 1`: world 3 gets 19 colour levels and the third tile set.
constexpr world_look world_looks[last_world] = {
    {27, spr_tiles_1}, {5, spr_tiles_2}, {19, spr_tiles_3}, {8, spr_tiles_4}};

constexpr int castle_colour_levels = 16;
constexpr int second_loop_colour_levels = 8;
constexpr colourise_filter second_loop_dusk{.intensity = 0.35, .tint = rgb(255, 127, 51)};

constexpr heat_haze_filter boss_haze{.first = {.speed = 0.014, .scale = {6, 80}, .amount = 3},
                                     .second = {.speed = 0.019, .scale = {5, 14}, .amount = 40},
                                     .chroma_spread = 0.25};
constexpr distortion_filter boss_distortion{.scale = 5, .amount = 25};

struct layer_slot {
    std::string_view name;
    int depth;
};

// In front of the room and behind the HUD.
constexpr layer_slot posterise_layer{"Effect_1", -14994};
constexpr layer_slot second_loop_posterise_layer{"Effect_8", -14994};
constexpr layer_slot dusk_layer{"Effect_6", -14496};
// Behind the play, so that only the backdrop wavers.
constexpr layer_slot haze_layer{"Effect_5", 308};
constexpr layer_slot distortion_layer{"Effect_4", 307};

constexpr layer_slot tile_layers[] = {{"Tiles_1", 5}, {"Tiles_2", 6}};

void put_filter(const layer_slot& slot, const layer_filter& filter) {
    layer& target = ensure_layer(slot.name, slot.depth);
    // Set again because a layer the room already had may lie at another depth.
    target.depth = slot.depth;
    target.filter = filter;
}

/// Outside the four worlds a room keeps the colour levels of the room before it.
void filter_first_loop() {
    auto& g = game();
    if (g.in_a_world()) g.effect_value = world_looks[g.world - 1].colour_levels;
    put_filter(posterise_layer, posterise_filter{g.effect_value});
}

void filter_second_loop() {
    // In the second loop these two rooms get no colour filter from here.
    if (in_room({room_base, room_intro_intro})) return;
    put_filter(second_loop_posterise_layer, posterise_filter{second_loop_colour_levels});
    put_filter(dusk_layer, second_loop_dusk);
}

void filter_colours() {
    auto& g = game();
    // Tested before the loop, so these rooms have 16 colour levels in the second loop too.
    if (in_room({room_title, room_logo, room_ending, room_HUB_HUB})) {
        g.effect_value = castle_colour_levels;
        put_filter(posterise_layer, posterise_filter{g.effect_value});
    } else if (g.bad_ending) {
        filter_second_loop();
    } else {
        filter_first_loop();
    }
}

void heat_boss_room() {
    if (!game().is_big_boss_room) return;
    put_filter(haze_layer, boss_haze);
    put_filter(distortion_layer, boss_distortion);
}

void lay_tiles() {
    auto& g = game();
    // Outside the worlds the last index stands, so such a room wears the tiles of the world
    // visited before it.
    if (g.in_a_world()) g.tile_sprite = g.world - 1;
    for (const layer_slot& slot : tile_layers) {
        layer* tiles = find_layer(slot.name);
        // A room may lack either tile layer, and it is not created here.
        if (!tiles) continue;
        tiles->sprite = world_looks[g.tile_sprite].tiles;
        tiles->depth = slot.depth;
    }
}

} // namespace

void apply_world_look() {
    filter_colours();
    heat_boss_room();
    lay_tiles();
}

void choose_sky() {
    const auto& g = game();
    layer* sky = find_layer("Background");
    if (!sky) return;
    if (current_room() == room_HUB_HUB) {
        sky->sprite = spr_castle_outskirts;
        // The image is a picture chosen by the seed of the current level, not an animation, so it
        // must not advance.
        sky->image_speed = 0;
        sky->image = g.game_seed_list[g.level];
    } else if (current_room() == room_title) {
        sky->sprite = g.bad_ending ? spr_title_screen_bg2 : spr_title_screen_bg;
    }
}

} // namespace vantle
