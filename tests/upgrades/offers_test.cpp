/*
 * Tests upgrade offers from appearing to being taken: which keys they draw from
 * game().upgrade_list, when one can be taken, what that records, and how they lie and glow against
 * blocks. A test enters a room that brings its own offers, or creates them by hand in the bare
 * hall, runs some steps, then reads the live objects and game(). Fields such as the run count must
 * be set before the room is entered.
 */
#include "player/touch_buttons.h"
#include "screens/layout.h"
#include "tests/support/backcloth.h"
#include "tests/upgrades/upgrade_test.h"
#include "upgrades/catalogue.h"
#include "upgrades/monolith_upg.h"
#include "upgrades/pools.h"
#include "upgrades/upgrade_get.h"
#include "upgrades/upgrade_reset.h"
#include "world/world_exit.h"

#include <algorithm>
#include <set>

namespace vantle {
namespace {

struct offers : upgrade_test {
    // Gathers the keys in a set, so two offers with the same key count once; a size below the
    // number of offers reveals a repeat.
    static std::set<upgrade_key> keys_on_offer() {
        std::set<upgrade_key> keys;
        for (const auto& offer : all<upgrade_get>()) keys.insert(offer.upgrade_name.value());
        return keys;
    }
    static bool in_pool(upgrade_key key) { return std::ranges::count(game().upgrade_list, key); }

    /// Lands on the first of the castle's offers and reads it.
    upgrade_key stand_on_offer() {
        const handle<upgrade_get> offer = first<upgrade_get>();
        land_on({110, 110}); // The straight way leads through the portal.
        land_on({offer->x, 70});
        EXPECT_GT(offer->text_timer, 0);
        return *offer->upgrade_name;
    }
    /// The height above `offer` of the highest pixel of its glow: gold, dimmed by the black
    /// behind it, where the icon's own gold is bright.
    int glow_top(const upgrade_get& offer) {
        remove_layer("Effect_1");
        auto& night = create<backcloth>({}, offer.depth + 10);
        const bitmap& screen = draw();
        night.destroy();
        int top = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                // Turns a screen pixel into room coordinates, then into an offset from the offer:
                // with the view's left at 100 and the offer at x 250, column 160 gives 10. A
                // negative y is above the offer.
                const point from_offer{x + visible_area.left - floored(offer.x),
                                       y + visible_area.top - floored(offer.y)};
                const pixel p = screen.row(y)[x];
                const int red = p & 0xff;
                const int green = (p >> 8) & 0xff;
                const int blue = (p >> 16) & 0xff;
                // Dimming keeps the gold's proportions of 255:213:65, so green and blue are
                // checked against red: red 200 asks for green 167 and blue 50, each within 3.
                const bool dimmed_gold = in_range(red, 100, 245) &&
                                         std::abs(green - red * 213 / 255) <= 3 &&
                                         std::abs(blue - red * 65 / 255) <= 3;
                // Gold further than this from the offer can't raise the result, which stays 0 when
                // no glow is found above it.
                if (dimmed_gold && std::abs(from_offer.x) < 30 && std::abs(from_offer.y) < 30)
                    top = std::max(top, static_cast<int>(-from_offer.y));
            }
        return top;
    }
    void tap(point in_room) {
        // Touches are fed in screen coordinates: room x 130 with the camera at 100 is touched at
        // 30.
        feed::touch(0, in_room - camera().position);
        run(3);
        feed::lift(0);
    }
};

TEST_F(offers, one_of_three_is_taken_by_every_way_of_play) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"pad", [this] { press(pad_button::b); }},
        {"keys", [this] { press(key::r); }},
        {"space",
         [this] {
             game().control_type = control_scheme::mouse;
             press(key::space);
         }},
        {"touch", [this] { tap(first<slow_button>()->position()); }},
    };
    for (const auto& [name, confirm] : ways) {
        SCOPED_TRACE(name);
        // Each way needs a fresh game, since the lists compared below must hold just the one
        // upgrade it took.
        start_afresh();
        enter_castle();
        ASSERT_EQ(keys_on_offer().size(), 3u);
        const auto& row = look_up(stand_on_offer());
        confirm();
        run(10);
        EXPECT_FALSE(exists<upgrade_get>());
        EXPECT_EQ(game().upgrades_collected, std::vector{row.image});
        EXPECT_EQ(game().upgrades_descriptions, std::vector{row.text_row});
    }
}

TEST_F(offers, nothing_is_taken_from_afar_or_while_aiming) {
    enter_castle();
    press(pad_button::b);
    stand_on_offer();
    // The stick stays tilted through the second press, so aiming, not distance, must now be what
    // stops it.
    feed::set_pad_stick(0, {1, 0});
    run(5);
    press(pad_button::b);
    EXPECT_EQ(count<upgrade_get>(), 3);
}

TEST_F(offers, an_upgrade_lasts_the_run_and_is_not_new_after_a_restart) {
    enter_castle();
    const auto offered = keys_on_offer();
    for (const auto key : offered) EXPECT_EQ(marked_new(key), key != upgrade_key::sword_fly_max);
    stand_on_offer();
    press(pad_button::b);
    enter_world();
    EXPECT_EQ(game().upgrades_collected.size(), 1u);
    game().player_hp = 0;
    ASSERT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
    EXPECT_TRUE(game().upgrades_collected.empty());

    relaunch();
    // All three offered keys lose their new mark, not just the one taken, and the relaunch keeps
    // that. The check on vortex holds only if it was not among the three.
    for (const auto key : offered) EXPECT_FALSE(marked_new(key));
    EXPECT_TRUE(marked_new(upgrade_key::vortex));
}

TEST_F(offers, the_castle_has_none_before_the_second_world_was_reached) {
    game().runs = 2;
    enter(room_HUB_HUB);
    run(400);
    EXPECT_FALSE(exists<monolith_upg>() || exists<upgrade_get>());
}

TEST_F(offers, after_the_first_ending_the_portal_waits_for_a_curse) {
    game().bad_ending = true;
    enter_castle();
    // These steps come on top of the 400 in enter_castle, to show that waiting alone does not
    // bring the portal.
    run(600);
    ASSERT_EQ(keys_on_offer().size(), 3u);
    for (const auto key : keys_on_offer()) EXPECT_TRUE(is_curse_icon(look_up(key).image));
    EXPECT_FALSE(exists<world_exit>());
    stand_on_offer();
    press(pad_button::b);
    EXPECT_TRUE(run_until([] { return exists<world_exit>(); }, 600));
}

TEST_F(offers, altars_never_show_one_upgrade_twice) {
    for (const auto room : {room_upgrade_get, room_upgrade_get_2, room_upgrade_get_3}) {
        for (int seed = 1; seed <= 8; ++seed) {
            start_afresh(seed);
            enter(room);
            create<player>({90, 30});
            run(80);
            // With fewer than two offers the comparison below could not fail. Three offers of
            // which two match would give 2 keys against 3.
            EXPECT_GE(count<upgrade_get>(), 2);
            EXPECT_EQ(std::ssize(keys_on_offer()), count<upgrade_get>());
        }
    }
}

TEST_F(offers, a_pool_that_runs_dry_leaves_no_offer_to_lock_the_doors) {
    enter_hall();
    game().upgrade_list = {upgrade_key::vortex};
    EXPECT_EQ(draw_upgrade_key(), upgrade_key::vortex);
    game().upgrade_list.clear();
    // Offers are made in both ways, one of them right where the hero stands, yet none may last two
    // steps or be collected.
    make_offer({110, 190}, 0);
    create<upgrade_get>(floor_spot);
    run(2);
    EXPECT_FALSE(exists<upgrade_get>());
    EXPECT_TRUE(game().upgrades_collected.empty());
}

TEST_F(offers, they_lie_against_the_nearest_block) {
    enter_hall();
    game().upgrade_list = {upgrade_key::vortex};
    // Each spot is 10 from one face of the hall: y 190 is just above the floor at 200, x 390 just
    // short of the right wall at 400. The angle turns the offer's foot to that face.
    for (const auto& [at, angle] :
         {std::pair{point{150, 190}, 0}, {{390, 150}, 90}, {{150, 130}, 180}, {{90, 150}, 270}}) {
        auto& offer = create<upgrade_get>(at);
        run(30);
        EXPECT_EQ(offer.angle, angle);
        // On floor or ceiling (0, 180) x must be unchanged; on a wall (90, 270) it must have
        // moved, as the wobble is then sideways.
        EXPECT_EQ(offer.x == at.x, angle % 180 == 0) << "it wobbles toward its block";
        offer.destroy();
    }
}

TEST_F(offers, glow_stands_upright_behind_an_offer_on_a_wall_or_a_ceiling) {
    enter_hall();
    // The glow's frame rises this far above the offer when upright, and at most 3 more as its
    // copies circle; turned with the icon it would rise only as high as the icon.
    const double upright = info(spr_upgrade_empty).origin.y;
    for (const auto& [spot, angle] :
         {std::pair{point{370, 190}, 0}, {{390, 150}, 90}, {{250, 130}, 180}, {{90, 150}, 270}}) {
        land_on(spot);
        game().upgrade_list = {upgrade_key::vortex, upgrade_key::vortex};
        auto& offer = create<upgrade_get>(spot);
        run(130);
        ASSERT_EQ(offer.angle, angle);
        const int top = glow_top(offer);
        EXPECT_GE(top, upright) << "the glow lies with an offer at " << angle;
        EXPECT_LE(top, upright + 3) << angle;
        offer.destroy();
    }
}

TEST_F(offers, the_pool_follows_what_is_owned) {
    using enum upgrade_key;
    game().runs = 20;
    enter(room_upgrade_get);
    EXPECT_TRUE(in_pool(retribution) && in_pool(bullet_deflect) && in_pool(magnet_knife));
    EXPECT_FALSE(in_pool(bullet_pierce) || in_pool(more_hp) || in_pool(zoro));

    take_upgrade(bullet_deflect);
    take_upgrade(magnet_knife);
    // Entering the room again rebuilds the pool from what is now owned. Besides the two keys
    // taken, retribution drops out, while bullet_pierce comes in.
    enter(room_upgrade_get);
    EXPECT_FALSE(in_pool(retribution) || in_pool(bullet_deflect) || in_pool(magnet_knife));
    EXPECT_TRUE(in_pool(bullet_pierce) && in_pool(deflect_refill));
}

TEST_F(offers, heals_stay_out_of_the_strip_and_a_repeat_shows_once) {
    using enum upgrade_key;
    for (const auto key : {heal4, ap_orb_duration, reveal_map_some, ap_orb_duration, vortex})
        take_upgrade(key);
    EXPECT_EQ(game().upgrades_collected, (std::vector{46, 49}));
    EXPECT_EQ(game().orb_max_turns, 10);
}

} // namespace
} // namespace vantle
