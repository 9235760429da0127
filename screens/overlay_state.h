#pragma once

namespace vantle {

/// The clocks and positions of everything the controller draws over the room.
struct overlay_state {
    // The intro.
    int intro_page = 0;
    double intro_text_timer = 0;
    double intro_fade_alpha = 1;
    int intro_exit_time = 0;

    // The talk with the final boss.
    int final_boss_dialog_page = -1;
    double final_boss_dialog_time = 0;
    double f_textbox_height = 0;
    int ftime_page = 0;
    double final_tx_x = 240;
    double final_tx_y = 130;
    double final_textb_adaptive_height = 0;

    // The ending.
    double final_transition_alpha = 0;
    double ending_screen_alpha = 0;
    double ending_text_alpha = 0;

    // The world boss's health bar.
    int intro_show_hp = 0;
    int intro_hp = 0;
    double intro_y = -450;

    // Popups: adding 1 to an idle clock starts one.
    double puzzle_room_time = 0;
    double shard_collected_time = 0;
    double meta_upg_collected_time = 0;
    double minib_defeated_text_timer = 0;
    double map_tut_text_timer = 0;
    int meta_upg_to_show = 0; ///< the last shard: 1 hit points, 2 jump, 3 sword, 4 slow
    double text_rectangle = 0;

    // The world's title.
    int time_without_boss = 0;
    double bg_xscale = 0;
    double presa_abatida_x_left = 0;
    double presa_abatida_x_right = 480;
    double presa_abatida_y_up = 0;
    double presa_abatida_y_down = 270;
    double presa_abatida_alpha = 0.5;
    double presa_abatida_rec_alpha = 0;

    // Panels and strips.
    double x_shard_draw = -150;
    double upg_draw_y = 290;
    double combo_sprite_x = 0;
    double hub_hub_radius = 0;
    double loading_sprite_y = 420;
};

} // namespace vantle
