#include "core/room_start.h"

#include "assets.h"
#include "core/achievements.h"
#include "core/encounters.h"
#include "core/enemy_budget.h"
#include "core/game_system.h"
#include "core/hero_upkeep.h"
#include "core/music.h"
#include "core/room_chain.h"
#include "core/room_look.h"
#include "core/save.h"
#include "player/control_target.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/spawn.h"
#include "player/touch_buttons.h"
#include "player/touch_stick.h"
#include "rooms/background.h"
#include "rooms/decorations.h"
#include "screens/hud_hp.h"
#include "screens/lighting.h"
#include "screens/menu.h"
#include "screens/overlays.h"
#include "upgrades/monolith_upg.h"
#include "upgrades/pools.h"
#include "upgrades/upgrade_reset.h"
#include "world/bat_transition.h"
#include "world/door_placement.h"
#include "world/map_player.h"
#include "world/world_setup.h"

namespace vantle {
namespace {

constexpr int backdrop_depth = 501;
constexpr int monolith_depth = 49;
constexpr int light_depth = -300;
constexpr int intro_bat_depth = -509;
constexpr int hud_depth = -15000;

constexpr int intro_bats = 400;
constexpr int room_lights = 7;
constexpr int alt_chronosphere_turns = 2;
constexpr int portuguese = 1;

template <class T>
void create_if_missing(point at) {
    if (!exists<T>()) create<T>(at, controller_depth);
}

void reset_room_state() {
    auto& g = game();
    g.room_time = 0;
    g.gamestate = game_state::playing;
    g.draw_hud = true;
    g.player_jumped = false;
    g.joystick_point_target = false;
    g.dead_time = 0;
    g.hub_hub_exit_time = 0;
    g.time_without_enemies = 0;
    g.buttons_pressed = 0;
    g.total_shard_collected = g.hp_shards_collected + g.jump_shards_collected +
                              g.knifes_shards_collected + g.slow_shards_collected;
    clear_combo();
    set_frame_rate(normal_frame_rate);
}

void close_map() {
    auto& g = game();
    g.map_toggle = false;
    g.map_was_toggled = false;
    g.map_untoggle_call = 0;
    g.player_is_warping = false;
}

void apply_room_long_upgrades() {
    auto& g = game();
    g.slow_bubbles = g.slow_bubbles_max;
    cap_slow_charge();
    if (g.curse_alt_chronosphere) g.slow_max_turns = alt_chronosphere_turns;
    g.enemy_bullet_multi = g.curse_ap_double_shot ? 2 : 1;
}

void begin_ending() {
    game().world = ending_world;
    stop_all_sounds();
    destroy_all<bat_transition>();
    destroy_map();
}

void begin_title() {
    auto& g = game();
    // Whoever finished the game without dying has no need of the tutorial either.
    if (g.bad_ending && g.runs == 0) g.runs = 1;
    end_world_map();
}

void begin_intro() {
    const bool skip_intro = game().runs > 1;
    if (skip_intro) go_to_room(room_HUB_HUB);
    stop_all_sounds();
    for (int i = 0; i < intro_bats; ++i)
        create<bat_transition>({random_int(0, room_width), random_int(0, room_height)},
                               intro_bat_depth);
}

void begin_castle() {
    auto& g = game();
    g.on_tutorial = g.runs == 0;
    g.throw_enabled = !g.on_tutorial;
    end_world_map();
}

/// Outside the worlds, each room has a beginning of its own.
void follow_room_chain() {
    const room_id room = current_room();
    if (room == room_title) begin_title();
    if (room == room_base) go_to_room(room_intro_intro);
    if (room == room_intro_intro) begin_intro();
    if (room == room_HUB_HUB) begin_castle();
}

/// The buttons must run before the touch points and the hero, which read them in the same frame.
void add_touch_controls() {
    // The ending is no game to pause, and its last screen waits for any key, Escape included.
    if (!in_room({room_logo, room_title, room_intro_intro, room_ending}))
        create_if_missing<menu>({447, 93});
    if (!in_room({room_logo, room_title, room_intro_intro})) {
        create_if_missing<throw_button>({400, 400});
        create_if_missing<jump_button>({400, 400});
        create_if_missing<slow_button>({400, 400});
    }
    // The stick brings its touch point, whose mere existence would dismiss the ending.
    if (!in_room({room_logo, room_ending})) create_if_missing<mobile_stick>({});
}

void add_scenery() {
    create<background>({room_centre.x, 0}, backdrop_depth);
    create<surface_refresher>(room_centre, controller_depth);
    destroy_all<mid_assets>();
    for (int i = 0; i < room_lights; ++i)
        create<light_test>({random_int(80, 400), random_int(80, 160)}, light_depth);
}

/// Only the very first start asks the system; after that the player's own choice stands.
void detect_language() {
    auto& g = game();
    if (g.language_check) return;
    g.language = system_language() == "pt" ? portuguese : 0;
    g.language_check = true;
    save();
}

void add_hud() {
    if (!in_room({room_title, room_base, room_logo})) create<hud_hp>({43, 20}, hud_depth);
}

void respawn_hero() {
    if (current_room() == room_title) return;
    destroy_all<player>();
    destroy_all<mouse>();
    destroy_all<control_target>();
    create<player_spawn>(room_centre, controller_depth);
}

void furnish_castle() {
    stop_all_sounds();
    game().world = 0;
    if (game().max_world_reached <= 1) return;
    for (const int x : {180, 240, 300}) create<monolith_upg>({x, 74}, monolith_depth).lvl = 1;
}

} // namespace

void start_room() {
    auto& g = game();
    const room_id room = current_room();

    reset_room_state();
    reset_overlays();
    close_map();
    reset_door_placement();
    apply_room_long_upgrades();
    if (room == room_ending) begin_ending();
    save();
    grant_progress_achievements();

    add_touch_controls();
    add_scenery();
    size_combat_room();
    follow_room_chain();

    // Up to here `world` was that of the room just left.
    classify_room();
    apply_world_look();
    detect_language();
    choose_room_music();
    if (in_room({room_logo, room_title})) g.world = 0;
    if (entering_fresh_hub()) g.enemies_defeated_world = 0;

    add_hud();
    respawn_hero();
    fill_enemy_budget();
    if (room == room_HUB_HUB) furnish_castle();
    set_up_world();

    // The pools are drawn up from the upgrades as the last run left them.
    upgrade_pool();
    upgrade_pool_start_run();
    if (room == room_HUB_HUB) upgrade_reset();
    choose_sky();
}

} // namespace vantle
