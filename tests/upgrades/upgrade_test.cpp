/*
 * Puts the game into the states the upgrade tests start from and drives the hero through hooks and
 * pad input. Each helper runs enough steps for its effect to finish, so calls can follow one
 * another. A failed ASSERT here ends only the helper, and the calling test goes on.
 */
#include "tests/upgrades/upgrade_test.h"

#include "player/player_hook.h"
#include "player/spawn.h"
#include "player/touch_stick.h"
#include "rooms/solid.h"
#include "screens/logo.h"
#include "upgrades/upgrade_get.h"
#include "upgrades/upgrade_reset.h"
#include "world/world_enter.h"

namespace vantle {

void upgrade_test::enter_hall() {
    // Before a run's first room the castle hub has always reset the upgrades.
    if (game().ap_orb_grab_distance == 0) upgrade_reset();
    enter(room_logo);
    destroy_all<logo>();
    destroy_all<player_spawn>();
    game().this_biome_time = game().this_run_time = 1000;
    // The blocks leave a space from y 120 to 200, and x 80 to 400, which floor_spot and
    // ceiling_spot rely on.
    for (const double top : {100, 200}) place<solid>({.at = {60, top}, .xscale = 18});
    for (const double left : {60, 400}) place<solid>({.at = {left, 120}, .yscale = 4});
    create<mobile_stick>();
    plug_pad();
    run(10);
    create<player>(floor_spot);
    run(170);
}

void upgrade_test::enter_castle() {
    game().runs = 2;
    game().max_world_reached = 2;
    game().tutorial_played = true;
    enter(room_HUB_HUB);
    run(400);
}

void upgrade_test::enter_world() {
    plug_pad();
    // enter_hall leaves this at 1000, which would meet the wait for 700 below at once.
    game().this_biome_time = 0;
    enter(room_hub);
    ASSERT_TRUE(run_until([] {
        return game().world_generated && game().this_biome_time > 700 && exists<player>() &&
               !exists<world_enter>();
    }));
}

void upgrade_test::take(upgrade_key key) {
    create<upgrade_get>(hero().position()).upgrade_name = key;
    press(pad_button::b);
    ASSERT_FALSE(exists<upgrade_get>());
    run(40);
}

void upgrade_test::land_on(point spot) {
    create<player_hook>(spot);
    ASSERT_TRUE(run_until([] { return !exists<player_hook>(); }, 200));
    run(60);
}

void upgrade_test::pass_turns(int turns) {
    for (; turns > 0; --turns)
        land_on({hero().x, hero().y > ceiling_spot.y + 1 ? ceiling_spot.y : floor_spot.y});
}

void upgrade_test::throw_sword(double degrees) {
    feed::set_pad_stick(0, along(degrees));
    feed::set_pad_button(0, pad_button::x, true);
    run(40);
    // Letting go throws, so the stick is centred only afterwards, or the aim would be lost.
    feed::set_pad_button(0, pad_button::x, false);
    run(2);
    feed::set_pad_stick(0, {});
    run(40);
}

} // namespace vantle
