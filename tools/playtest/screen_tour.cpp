/*
 * Stages the game's screens by running a headless game to chosen moments and handing a named
 * picture to the viewer at each. The parts run one after another, each on a fresh `stage`, so
 * state written by one does not reach the next. Within a part the order matters, since each step
 * starts from where the last one left the game. Some steps press pad buttons; others enter rooms
 * or write the game's fields directly and let the following frames show the result.
 */
#include "tools/playtest/screen_tour.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "screens/pause_menu.h"
#include "tools/playtest/bot/tactics.h"
#include "tools/playtest/staging.h"
#include "upgrades/catalogue.h"
#include "upgrades/upgrade_get.h"
#include "upgrades/upgrade_key.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

/// One part of the tour, in a game of its own.
struct stage {
    // Stands before `hands`, which is built from it: members are built in the order of their
    // declaration.
    headless_game session;
    pilot hands{session};
    const screen_viewer& view;

    stage(const run_options& options, int language, const screen_viewer& viewer)
        : session(options), view(viewer) {
        game().language = language;
    }

    // The delay counts from the previous step: `opening` shows the logo after 200 frames and the
    // title after 600 more, at frame 800.
    void show(std::string_view name, int after_frames = 1) {
        session.run(after_frames, true);
        view(name, session.screen());
    }

    void arrive_in(room_id room) {
        jump_to_room(session, room);
        await_hero(session);
        hands.wait_until([] { return game().room_time > 220; }, 220);
    }
};

void opening(stage& on) {
    on.show("logo", 200);
    on.show("title", 600);
    on.session.enter(room_intro_intro);
    // Stops one short of the exit page, which leads on to the castle awaited below. The pages
    // share one name.
    for (int page = 1; page < intro_state::intro_exit_page; ++page) {
        on.hands.wait_until([page] { return game().intro_page == page; }, 3000);
        on.show("intro", 330);
    }
    on.hands.wait_until([] { return current_room() == room_HUB_HUB; }, 3000);
    on.show("castle", 400);
}

void menus(stage& on) {
    step_into_world(on.session, 1);
    on.show("loading", 100);
    await_hero(on.session);
    on.show("world's name", 120);
    on.hands.wait(600);
    for (const auto each : {upgrade_key::vortex, upgrade_key::pierce_knife, upgrade_key::berserker})
        take_upgrade(each);
    on.hands.tap(pad_button::y);
    on.show("map", 90);
    on.hands.tap(pad_button::y);
    on.hands.wait(40);
    on.hands.tap(pad_button::start);
    on.show("pause", 120);
    // Sets the selected row directly, so the next tap of `a` opens the options without any steps
    // down the menu.
    for (auto& menu : all<pause_menu>()) menu.selected_row = pause_menu::options_row;
    on.hands.tap(pad_button::a);
    on.show("options", 60);
}

void altar(stage& on) {
    on.arrive_in(altar_rooms().front());
    tactics moves{on.hands};
    // Gives up after 40 turns, so an offer out of reach cannot hold up the tour.
    while (moves.turns() < 40 && !first<player>()->overlapping<upgrade_get>())
        moves.approach(*first<upgrade_get>());
    on.show("offer", 240);
    on.hands.tap(pad_button::b);
    on.show("map tutorial", 480);
}

void popups(stage& on) {
    on.arrive_in(puzzle_rooms().front());
    on.show("trial", 600);
    on.arrive_in(ordinary_rooms_of(1).front());
    auto& g = game();
    g.meta_upg_to_show = 1;
    g.shard_collected_time = 1;
    on.show("shard", 700);
    g.meta_upg_collected_time = 1;
    on.show("bonus", 700);
    g.combo_counter = 5;
    g.combo_timer = 360;
    on.show("combo", 40);
    // Comes last in this part, since the popups before it need a living hero.
    g.player_hp = 0;
    on.show("death", 120);
}

void bosses(stage& on) {
    on.arrive_in(big_boss_room_of(1));
    on.show("boss bar", 300);
    on.arrive_in(ordinary_rooms_of(1).front());
    destroy_all<enemy_parent>();
    // With the enemies gone, these two fields make the room pass for a miniboss room whose world
    // has no miniboss left to defeat.
    game().is_miniboss_room = true;
    game().miniboss_defeated_biome = game().bosses_to_defeat;
    on.show("minibosses cleared", 400);
}

void last_boss(stage& on) {
    on.arrive_in(big_boss_room_of(last_world));
    for (const int page : {1, 4, 7}) {
        on.hands.wait_until([page] { return game().final_boss_dialog_page == page; }, 3000);
        on.show("dialogue", 250);
    }
}

void ending(stage& on) {
    on.session.enter(room_ending);
    on.show("ending", 600);
    on.show("ending", 1100);
    on.hands.wait_until([] { return game().ending_screen_alpha > 0.96; }, 10'000);
    on.show("thanks");
}

void second_loop(stage& on) {
    // Both fields are set before this game has run a frame for the part, so the first picture
    // already shows the title with them in force.
    game().bad_ending = true;
    game().max_world_reached = last_world;
    on.show("second title", 800);
    on.session.enter(room_HUB_HUB);
    on.show("curses", 400);
    ending(on);
}

} // namespace

void tour_screens(const run_options& options, int language, const screen_viewer& view) {
    for (const auto part :
         {opening, menus, altar, popups, bosses, last_boss, ending, second_loop}) {
        // Built inside the loop, so that one part's game is gone before the next one starts.
        stage on{options, language, view};
        part(on);
    }
}

} // namespace vantle
