#pragma once

#include <vector>

namespace vantle {

enum class upgrade_key;

/// What the run's upgrades and curse have changed.
struct upgrade_effects {
    static constexpr int glass_sword_max_uses = 3;
    static constexpr double combo_slow_reduce = 0.6;

    // The sword.
    bool pierce_knife = false;
    bool ping_pong = false;
    int sword_fly_turns = 1;
    int sword_fly_return = 7;
    bool sword_slow_affected = true;
    bool knife_get_distance = false; ///< A lying sword is picked up from farther away.
    bool knife_boomerang = false;
    bool glass_sword = false;
    bool throw_cost_turn = true;
    int no_sword_jump = 0;

    // Jumps and turns.
    int jump_range = 0;
    int combo_jump_distance = 0;
    bool jump_max_slow = false;
    bool side_jump = false;
    int move_per_turn = 1;

    // Defence.
    int max_iframes = 2;
    bool retribution = false;
    bool slow_when_damage = false;
    bool survival = false;
    int upg_more_hp = 0;
    int parry_iframe = 0;

    // Bullets and deflection.
    bool bullet_deflect = false;
    int bullet_deflect_cost = 10;
    bool bullet_pierce = false;
    bool parry_2 = false;
    bool enemies_def_slow_refill = false;
    bool slow_bubble_shield = false;
    bool slow_bullets_deflect = false;
    bool no_sword_bullets_slow = false;
    double slow_bullets = 0;
    bool combo_slow = false;
    double bullet_slow = 0; ///< Worked out every frame from the two above.

    // Bubbles and their charge.
    int slow_max_upg = 0;
    double slow_size_max = 1.5;
    int slow_max_turns = 4;
    bool infinite_slow = false;
    bool invincible_on_slow = false;
    bool move_slow_recovery = false;
    bool move_slow_recovery_double = false;

    // Orbs.
    int ap_orb_grab_distance = 0;
    int ap_orb_grab_distance_plus = 0;
    int orb_max_turns = 4;
    bool vortex = false;

    // Enemies, bosses and the map.
    int wake_up_max = 0;
    bool wounded_beast = false;
    bool boss_room_reveal_all = false;
    bool upgrade_room_reveal_all = false;

    // Combos.
    double combo_time_decrease = 1.2;
    bool combo_land_sword = false;
    bool combo_heal = false;

    // Curses.
    bool curse_half_hp = false;
    bool curse_max_jump_less = false;
    bool curse_one_more_time = false;
    bool curse_do_or_die = false;
    bool curse_strong_bosses = false;
    bool curse_alt_chronosphere = false;
    bool curse_zoro = false;
    bool curse_ap_double_shot = false;
    bool curse_blind_heal = false;
};

/// What can be offered, and what has been taken.
struct upgrade_state {
    std::vector<upgrade_key> upgrade_list;  ///< The offer pool.
    std::vector<int> upgrades_collected;    ///< Icon images, in the order taken.
    std::vector<int> upgrades_descriptions; ///< Their text rows.
    bool curse_parry_damage = false;        ///< This turn's coin of "do or die".
};

} // namespace vantle
