#pragma once

namespace vantle {

/// The hero is made anew in every room; this is what it carries from one to the next.
struct hero_state {
    static constexpr int base_jump_range = 95;
    static constexpr int charge_per_bubble = 10;

    int player_hp = 8;
    int player_max_hp = 8;
    int max_knifes = 1;
    int glass_sword_uses = 0; ///< Walls the glass sword has stuck in.
    int max_hook_distance = base_jump_range;
    int jump_range_total = 0;
    int jump_max_slow_dist = 100;
    int jump_spots_destroyed = 0; ///< Landing spots removed by the "max jump less" curse...
    int jumps_spots_all = 0;      ///< ...out of this many

    bool slow = false;        ///< A cast bubble is active.
    double slow_cooldown = 0; ///< The slow charge.
    int slow_max = charge_per_bubble;
    int slow_bubbles = 1;
    int slow_bubbles_max = 1;

    int combo_counter = 0;
    double combo_timer = 0;
    int combo_register = 0;          ///< The length of the combo that last ran out.
    int combo_jump_distance_get = 0; ///< The combo's jump bonus now in force.
    int enemies_slashed = 0;         ///< Kills of the current move.
    int last_enemy = 0;              ///< Frames left of the pause after a room's last kill.
};

/// Aiming, the touch buttons and the first-run tutorial.
struct aim_state {
    bool aim_assist_toggle = false;
    bool joystick_point_target = false; ///< The aim is locked on an enemy.
    bool swipe_on_upg_icon = false;

    // The touch buttons' countdowns; each action fires on one exact value.
    int jump_press = 0;
    int throw_press = 0;
    int slow_press = 0;

    bool on_tutorial = false;
    bool throw_enabled = true;
    double x_tut_draw = 0;
    double y_tut_draw = 0;
};

} // namespace vantle
