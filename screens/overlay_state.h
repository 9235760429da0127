#pragma once

#include "platform/platform.h"

#include <string>

namespace vantle {

struct intro_state {
    static constexpr int intro_exit_page = 7;

    int intro_page = 0; ///< 0 fades in, 1 to 6 tell the story, `intro_exit_page` fades out
    double intro_text_timer = 0;
    double intro_fade_alpha = 1;
    int intro_exit_time = 0;
};

/// The talk with the final boss.
struct dialogue_state {
    int final_boss_dialog_page = -1; ///< 0 before the first line, then 1 to 11, 12 once ended
    double final_boss_dialog_time = 0;
    int f_text_lenght = 120; ///< Of the line shown last, even in an earlier visit.
    double f_textbox_height = 0;
    double final_tx_x = 240;
    double final_tx_y = 130;
};

/// Never reset: the bar slides in and fills up only for the first boss after the program starts.
struct boss_bar_state {
    double intro_y = -450;
    int intro_hp = 0;      ///< Frames of the opening fill.
    int intro_show_hp = 0; ///< Pips that the opening fill has reached.
};

/// Adding 1 to an idle clock starts its popup.
struct popup_state {
    double puzzle_room_time = 0;
    double shard_collected_time = 0;
    double meta_upg_collected_time = 0;
    double minib_defeated_text_timer = 0;
    double map_tut_text_timer = 0;
    int meta_upg_to_show = 0;  ///< The last shard: 1 hit points, 2 jump, 3 sword, 4 slow.
    double text_rectangle = 0; ///< Half the width of the framed box.
    std::string puzzle_text;   ///< What the reward popup has typed; it outlasts the prize.
    std::string puzzle_description;
};

/// A world's name: four copies that come in from the room's edges and meet.
struct biome_title_state {
    int time_without_boss = 0;
    double presa_abatida_rec_alpha = 0;
    double bg_xscale = 0;
    double presa_abatida_x_left = 0;
    double presa_abatida_x_right = room_width;
    double presa_abatida_y_up = 0;
    double presa_abatida_y_down = room_height;
};

/// The clocks and positions of everything the controller draws over the room.
struct overlay_state : intro_state, dialogue_state, boss_bar_state, popup_state, biome_title_state {
    int final_transition_alpha = 0; ///< Frames of the fade after the final boss.
    double ending_screen_alpha = 0;

    double x_shard_draw = -150;
    double upg_draw_y = 290;
    double combo_sprite_x = 0;
    double hub_hub_radius = 0;
    double loading_sprite_y = 420;

    surface light{room_width, room_height}; ///< The darkness that lights punch holes in.
};

} // namespace vantle
