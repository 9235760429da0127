#pragma once

namespace vantle {

// The controller's steps that keep the hero's numbers in line with upgrades and curses.

/// Works out `player_max_hp`; `player_hp` is left alone.
void set_start_hp();
/// Swords, bubbles, jump range and hit points follow the bonuses and upgrades early in each room,
/// and shortly after a shard is taken.
void recompute_hero_stats_when_due();

void hold_curse_effects();
/// The first world's hub fills the hit points up at the start of a run.
void heal_in_first_hub();
void total_jump_range();
void work_out_bullet_slow();
void cap_slow_charge();
/// What "survival", "blind heal" and "ap double shot" give once in a room.
void give_room_favours();
void run_combo_down();
void clear_combo();

} // namespace vantle
