/*
 * Remembers, flag by flag, which upgrades have been put before the player. The flags start false.
 * An offer asks marked_new about its key when it shows it, and calls mark_seen when it goes after
 * its room has run for more than 120 frames. Being offered is enough; the upgrade need not be
 * taken.
 */
#pragma once

namespace vantle {

/// Which upgrades the player has ever been offered; the others are marked as new.
struct seen_flags {
    bool app_max_knifes = false;
    bool app_land_damage = false;
    bool app_retribution = false;
    bool app_jump_range = false;
    bool app_knife_get_distance = false;
    bool app_pierce_knife = false;
    bool app_boss_room_reveal_all = false;
    bool app_upgrade_room_reveal_all = false;
    bool app_bullet_deflect = false;
    bool app_slow_bubbles_max = false;
    bool app_slow_bubbles = false;
    bool app_bullet_slow = false;
    // Named after the effect field max_iframes, not after the key, which is iframe_max.
    bool app_max_iframes = false;
    bool app_slow_bubble_shield = false;
    bool app_slow_size_max = false;
    bool app_slow_max_turns = false;
    bool app_bullet_pierce = false;
    bool app_bullet_deflect_cost = false;
    bool app_enemies_def_slow_refill = false;
    bool app_wake_up_max = false;
    bool app_survival = false;
    bool app_no_sword_bullets_slow = false;
    bool app_combo_heal = false;
    bool app_combo_jump_distance = false;
    bool app_combo_land_sword = false;
    bool app_combo_slow = false;
    bool app_combo_time_decrease = false;
    bool app_ping_pong = false;
    bool app_sword_fly_return = false;
    bool app_knife_boomerang = false;
    bool app_sword_slow_affected = false;
    bool app_ap_orb_grab_distance = false;
    // Separate from the flag above, as the starting pool opens the plus upgrade only once
    // ap_orb_grab_distance is over zero.
    bool app_ap_orb_grab_distance_plus = false;
    bool app_orb_max_turns = false;
    bool app_no_sword_jump = false;
    bool app_slow_when_damage = false;
    // Tells of the offer, not of the cost: throw_cost_turn itself starts true, while this starts
    // false.
    bool app_throw_cost_turn = false;
    bool app_glass_sword = false;
    bool app_sword_fly_turns = false;
    bool app_vortex = false;
    bool app_wounded_beast = false;
    bool app_slow_bullets_deflect = false;
    bool app_jump_max_slow = false;
    bool app_invincible_on_slow = false;
    bool app_side_jump = false;
    bool app_infinite_slow = false;
    bool app_upg_more_hp = false;
    bool app_slow_max_upg = false;
    bool app_move_slow_recovery = false;
    // The run pool opens this upgrade only once move_slow_recovery is owned.
    bool app_move_slow_recovery_double = false;
    bool app_parry_2 = false;
    bool app_parry_iframe = false;
    bool app_move_per_turn = false;
    bool app_heal_4 = false;
    bool app_reveal_some = false;
    bool app_slow_bullets = false; ///< The only one that is not saved.
};

} // namespace vantle
