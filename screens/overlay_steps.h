#pragma once

namespace vantle {

// The steps of `draw_overlays`. Each tests for itself whether it has anything to show.

void draw_aim_assist_label();
void draw_death_circle();
void draw_combo_meter();
void draw_boss_bar();
void draw_upgrade_strip();
void draw_shard_panel();
void draw_popups();
void draw_biome_title();
void draw_intro();
void pulse_first_run_buttons();
void draw_final_dialogue();
void draw_map_labels();
void draw_loading_screen();
void draw_hub_exit_disc();
void draw_version();
void draw_final_fade();
void draw_closing_screen();

} // namespace vantle
