#pragma once

#include "assets.h"
#include "enemies/bullet_type.h"
#include "enemies/enemy_kind.h"
#include "platform/maths.h"

#include <array>
#include <span>

namespace vantle {

enum class miniboss_movement { fly_away, random, towards };

enum class shot_pattern {
    towards,
    defined_side, ///< Level, to the hero's side.
    defined_up,
    defined_down,
    circle,
    half_circle, ///< A wide fan at the hero.
    cross,
    x,
};

struct miniboss_look {
    sprite_id sprite;
    sprite_id mask_sprite = sprite_id::none; ///< A front layer that trails the body.
    int anim_speed;                          ///< Half-frames for which each image shows.
    std::span<const point> eyes = {};        ///< Offsets, facing right.
    bool faces_hero = true;
    bool jolts = true; ///< A shake moves the miniboss itself, not only its picture.
};

struct miniboss_moves {
    miniboss_movement movement_type;
    int max_turns;
    int turn_to_move_1; ///< It lays its teleport points on this turn and glides on the next.
    int teleport_distance;
    int move_grid_size;
};

struct miniboss_volley {
    shot_pattern shoot_type;
    int bullets_to_shoot;
    vantle::bullet_type bullet_type;
    int spread_angle = 0;
    int bullet_rebound = 0;
};

struct miniboss_kind {
    int max_hp;
    int enemies_to_spawn;
    std::span<const enemy_kind> enemy_types;
    miniboss_look look;
    miniboss_moves moves;
    miniboss_volley volley;
};

namespace miniboss_rows {

using enum enemy_kind;
using enum bullet_type;
using movement = miniboss_movement;
using pattern = shot_pattern;

inline constexpr std::array gnats{normal, small_fly};
inline constexpr std::array flyers{normal, fly};
inline constexpr std::array gunners{normal, normal_shotgun};
inline constexpr std::array snipers{normal, sniper_line, fly};
inline constexpr std::array snipers_and_gnats{normal, sniper_line, fly, small_fly};
inline constexpr std::array wheel_guard{normal, three_in_one, fly_shotgun};
inline constexpr std::array helm_guard{normal_shotgun, three_in_one, fly};
inline constexpr std::array bellows_guard{normal_shotgun, three_in_one, fly_shotgun};

inline constexpr std::array reliquary_eye{point{5, -1}};
inline constexpr std::array twin_glass_eyes{point{9, -13}, point{7, 15}};
inline constexpr std::array scarecrow_eye{point{8, 2}};
inline constexpr std::array censer_eye{point{2, -4}};
inline constexpr std::array taper_eye{point{2, 2}};

// clang-format off
/// By kind number, as in the controller's `boss_list`.
inline constexpr std::array<miniboss_kind, 12> table{{
    // 0: the Windfall Wasp, world 1
    {4, 2, gnats,
     {.sprite = spr_b_001, .anim_speed = 4},
     {movement::fly_away, 7, 4, 75, 10},
     {pattern::towards, 13, pistol, 25}},
    // 1: the Bellows, world 4
    {5, 3, bellows_guard,
     {.sprite = spr_b_002, .anim_speed = 75},
     {movement::towards, 5, 4, 100, 15},
     {pattern::defined_side, 6, ghost, 35}},
    // 2: the Burr, world 1
    {4, 3, gnats,
     {.sprite = spr_b_003, .anim_speed = 4},
     {movement::random, 8, 4, 60, 15},
     {pattern::x, 25, pistol, 20}},
    // 3: the Reliquary, world 2
    {5, 4, flyers,
     {spr_b_004, spr_b_004_mask, 5, reliquary_eye},
     {movement::random, 7, 4, 50, 18},
     {pattern::cross, 16, sniper2, 15}},
    // 4: the Plumb, world 3
    {5, 2, snipers,
     {.sprite = spr_b_005, .mask_sprite = spr_b_005_mask, .anim_speed = 3, .jolts = false},
     {movement::random, 6, 5, 60, 18},
     {pattern::defined_down, 8, rebound, 30, 2}},
    // 5: the Twin Glass, world 3
    {5, 2, snipers,
     {spr_b_006, spr_b_006_mask, 3, twin_glass_eyes},
     {movement::random, 6, 5, 60, 18},
     {pattern::half_circle, 6, rebound, 0, 3}},
    // 6: the Scarecrow, world 1
    {4, 4, flyers,
     {spr_b_007, spr_b_007_mask, 3, scarecrow_eye},
     {movement::random, 7, 4, 50, 18},
     {pattern::half_circle, 15, pistol}},
    // 7: the Armillary, world 3
    {5, 2, snipers_and_gnats,
     {.sprite = spr_b_008, .anim_speed = 3},
     {movement::random, 8, 5, 50, 18},
     {pattern::defined_up, 7, rebound, 60, 3}},
    // 8: the Censer, world 2
    {5, 3, gunners,
     {spr_b_009, spr_b_009_mask, 3, censer_eye},
     {movement::random, 7, 4, 50, 18},
     {pattern::half_circle, 12, sniper2}},
    // 9: the Furnace Wheel, world 4
    {5, 3, wheel_guard,
     {.sprite = spr_b_0010, .anim_speed = 50, .faces_hero = false},
     {movement::random, 7, 4, 75, 18},
     {pattern::circle, 13, ghost}},
    // 10: the Empty Helm, world 4
    {5, 3, helm_guard,
     {.sprite = spr_b_0011, .anim_speed = 50},
     {movement::random, 7, 4, 90, 18},
     {pattern::towards, 7, ghost, 35}},
    // 11: the Taper, world 2
    {5, 3, gunners,
     {spr_b_0012, spr_b_0012_mask, 6, taper_eye},
     {movement::random, 6, 4, 50, 23},
     {pattern::towards, 3, sniper2, 10}},
}};
// clang-format on

} // namespace miniboss_rows

inline constexpr const auto& miniboss_table = miniboss_rows::table;

} // namespace vantle
