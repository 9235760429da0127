/*
 * Runs the game from one persistent controller, whose fields are the shared state that other code
 * reaches through `game()`. `on_create` draws the random values, requests the audio, loads the
 * save and sets the starting stats. After that the begin, step and end hooks of each frame call
 * short steps from other modules in a fixed order, and the steps pass results to one another
 * through the controller's fields.
 */
#include "core/game_system.h"

#include "assets.h"
#include "core/ambience.h"
#include "core/camera.h"
#include "core/death.h"
#include "core/encounters.h"
#include "core/hero_upkeep.h"
#include "core/input_polling.h"
#include "core/music.h"
#include "core/room_start.h"
#include "core/save.h"
#include "core/shard_bonuses.h"
#include "core/text.h"
#include "core/touch_polling.h"
#include "platform/store.h"
#include "screens/lighting.h"
#include "screens/overlays.h"
#include "screens/pause_menu.h"
#include "world/door_placement.h"
#include "world/map_travel.h"
#include "world/world_setup.h"

namespace vantle {
namespace {

void count_portal_time() {
    if (game().hub_hub_exit_time > 0) ++game().hub_hub_exit_time;
}

void count_world_time() {
    if (current_room() != room_title) ++game().this_biome_time;
}

/// A run begins when the castle is reached with the run's clock at 0.
void start_run_in_castle() {
    auto& g = game();
    if (current_room() != room_HUB_HUB || g.this_run_time != 0) return;
    // With the pause menu open the clock stays 0, so the start is tried again next frame;
    // otherwise `count_run_time` takes it to 2 later in the same frame.
    if (!exists<pause_menu>()) g.this_run_time = 1;
    g.upgrades_collected.clear();
    g.upgrades_descriptions.clear();
}

void count_run_time() {
    if (game().this_run_time > 0 && !exists<pause_menu>()) ++game().this_run_time;
}

void refresh_on_regained_focus() {
    auto& g = game();
    const bool focused = window_has_focus();
    // Made on the frame focus returns, not on each focused frame.
    if (focused && !g.had_focus) create<surface_refresher>(room_centre, g.depth);
    g.had_focus = focused;
}

} // namespace

game_system& game() {
    // The result is not tested, so the controller must exist before the first call.
    return *first<game_system>();
}

void game_system::on_create() {
    persistent = true;
    run_first();

    roll_scenery();
    rand_spawn = one_in(2);
    frame_the_room();
    load_text_table();
    load_audio_group(audio_group::effects);
    load_audio_group(audio_group::music);

    // Comes before the starting stats so that they are worked out with the save in place; a
    // `meta_slow_bubbles` of 2 gives 3 bubbles.
    load();
    set_start_hp();
    player_hp = player_max_hp;
    slow_bubbles = slow_bubbles_max = 1 + meta_slow_bubbles;
}

void game_system::on_room_start() {
    start_room();
}

void game_system::on_frame_begin() {
    begin_world_frame();
}

/// Rules fire on exact values of the clocks, so moving a step past a clock shifts it by a frame.
void game_system::on_frame() {
    rain_on_title();
    watch_for_miniboss();
    play_map_sounds();
    hold_curse_effects();
    release_title_bats();
    slow_title_music();
    take_screenshot_on_request("Vantle_1.png");
    store::service();
    count_down_map_locks();
    count_portal_time();

    trade_shards_for_bonuses();
    recompute_hero_stats_when_due();
    heal_in_first_hub();
    mirror_effects_volume();
    bob_castle();
    shuffle_door_candidates();
    watch_generation();
    total_jump_range();
    update_revealed_share();
    watch_for_puzzle();
    lay_decoration_lattice();
    roll_difficulty_when_due();
    work_out_bullet_slow();

    count_world_time();
    hold_map_on_arrival();
    cap_slow_charge();
    count_down(last_enemy);
    pass_turn_pulse_to_scenery();
    hand_over_reveals();
    send_combat_wave();
    refill_infinite_room();
    give_room_favours();

    frame_the_room();
    poll_touches();
    switch_control_scheme();
    camera_zoom();

    start_run_in_castle();
    fill_special_room_lists();
    count_run_time();

    scan_pads();
    take_screenshot_on_request("VANTLE_1.png");
    poll_buttons();
    apply_window_settings();
    refresh_on_regained_focus();
    run_combo_down();
    // Capped a second time because the button polling above comes after the first cap.
    cap_slow_charge();
    time_stick_push();
    gather_clouds();
    watch_for_death();

    // Raised after the steps, so those above compare the same value within a frame; `mix_audio`
    // sees the next one.
    ++room_time;
    mix_audio();
}

void game_system::on_frame_end() {
    adopt_scanned_pad();
    travel_to_chosen_room();
}

void game_system::on_draw() {
    draw_overlays();
}

void game_system::on_room_end() {
    // Keeps this room's enemies from carrying over into the next room.
    enemies_spawn_seed.clear();
    stop_sound(snd_portal_idle);
}

void game_system::on_async_load() {
    // Either group may finish first, so both are asked each time.
    audio_group_music_loaded = audio_group_loaded(audio_group::music);
    audio_group_sfx_loaded = audio_group_loaded(audio_group::effects);
}

void game_system::on_game_end() {
    store::close();
}

} // namespace vantle
