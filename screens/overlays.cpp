/*
 * Fixes the order in which the overlays are painted and winds their state back at a room start.
 * The steps share the game state, where reset_overlays leaves the values they begin from.
 */
#include "screens/overlays.h"

#include "assets.h"
#include "core/game_system.h"
#include "screens/lighting.h"
#include "screens/overlay_steps.h"

namespace vantle {

void draw_overlays() {
    // Earlier drawing may have left another opacity behind.
    set_draw_alpha(1);
    if constexpr (lighting_enabled) draw_lighting();
    // Each covers those before it.
    draw_aim_assist_label();
    draw_death_circle();
    draw_combo_meter();
    draw_boss_bar();
    draw_upgrade_strip();
    draw_shard_panel();
    draw_popups();
    draw_biome_title();
    draw_intro();
    pulse_first_run_buttons();
    draw_final_dialogue();
    draw_map_labels();
    draw_loading_screen();
    draw_hub_exit_disc();
    draw_version();
    draw_final_fade();
    draw_closing_screen();
}

void reset_overlays() {
    auto& g = game();
    g.final_boss_dialog_page = 0;
    g.final_boss_dialog_time = 100;
    g.final_transition_alpha = 0;
    g.ending_screen_alpha = 0;
    g.loading_sprite_y = 420;
    g.hub_hub_radius = 0;

    // The map tutorial alone carries on from room to room.
    static_cast<popup_state&>(g) = {
        .map_tut_text_timer = g.map_tut_text_timer, .puzzle_text = {}, .puzzle_description = {}};
    // Once an enemy of this world has fallen, the world's title keeps its state and does not play
    // again.
    if (g.enemies_defeated_world == 0) static_cast<biome_title_state&>(g) = {};
    if (current_room() == room_intro_intro) {
        // Without this a second visit would open on the exit page with its frame count already
        // spent, and draw_intro would never reach its equality test.
        g.intro_page = 0;
        g.intro_text_timer = 0;
        g.intro_exit_time = 0;
    }
}

} // namespace vantle
