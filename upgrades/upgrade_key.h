#pragma once

namespace vantle {

/// Every upgrade and curse an offer can carry; see catalogue.cpp for what each one is.
enum class upgrade_key {
    heal,
    heal2,
    heal3,
    heal4,
    retribution,
    jump_range_up,
    magnet_knife,
    pierce_knife,
    bullet_deflect,
    slow_bubble_max,
    slow_bullets,
    reveal_map_some,
    iframe_max,
    slow_bubble_shield,
    slow_bubble_size,
    slow_turns_max,
    bullet_pierce,
    deflect_refill,
    reveal_boss_room_all,
    reveal_upgrade_all,
    reveal_all,
    wake_up,
    no_sword_bullets_slow,
    move_slow_recovery,
    move_slow_recovery_double,
    parry_iframe,
    max_hp_up,
    max_hp_up_2,
    max_hp_up_3,
    survival,
    glass_sword,
    berserker,
    sword_fly_max,
    sword_fly_return,
    free_throw,
    combo_heal,
    combo_jump,
    combo_land_sword,
    combo_bullet_slow,
    combo_time_decrease,
    ping_pong,
    sword_boomerang,
    parry_2,
    sword_slow_affected,
    ap_grab_distance,
    ap_grab_distance_plus,
    ap_orb_duration,
    no_sword_jump,
    damage_slow_bubble,
    vortex,
    wounded_beast,
    slow_bullets_deflect,
    jump_max_slow,
    invincible_slow,
    side_jump,
    infinite_slow,
    more_hp,
    reveal_boss_room_some,
    reveal_upgrade_some,

    // Curses.
    curse_half_hp,
    max_jump_less,
    one_more_time,
    do_or_die,
    strong_bosses,
    alt_chronosphere,
    zoro,
    ap_double_shot,
    blind_heal,
};

inline constexpr int upgrade_key_count = static_cast<int>(upgrade_key::blind_heal) + 1;

/// The icon sheet keeps the curses last, so an icon alone tells a curse from an upgrade.
constexpr bool is_curse_icon(int image) {
    return image > 61;
}

} // namespace vantle
