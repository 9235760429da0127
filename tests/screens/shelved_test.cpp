#include "tests/screens/screen_test.h"

#include "screens/inks.h"
#include "screens/letter.h"
#include "screens/lighting.h"
#include "screens/shelved.h"

namespace vantle {
namespace {

using shelved_screens = screen_test;

TEST_F(shelved_screens, the_story_turns_its_lines_by_clock_or_key_and_leads_to_the_first_world) {
    enter(room_title);
    destroy_all<letter>();
    const auto& tale = create<story>(room_centre);
    run(1100);
    EXPECT_EQ(tale.line, 4);
    EXPECT_LT(tale.xscale, 1);
    press(key::space);
    EXPECT_EQ(tale.clock, 2600);
    EXPECT_TRUE(run_until([] { return current_room() == room_hub; }, 4490));
}

TEST_F(shelved_screens, the_credits_show_their_names) {
    create<credits_renderer>();
    EXPECT_GT(pixels_of(ink::amber, {120, 50, 360, 260}), 7 * 100);
}

TEST_F(shelved_screens, a_light_opens_the_darkness_and_changes_nothing_on_the_screen) {
    struct lamp : object<lamp> {
        void on_draw() override { circle_of_light(100, 100, room_centre); }
    };
    const bitmap unlit = draw();
    std::ranges::fill(game().light.pixels, 0xff808080);
    create<lamp>();
    EXPECT_TRUE(draw() == unlit);
    EXPECT_EQ(game().light.row(121)[224] & 0xffffff, 0U);
    EXPECT_EQ(game().light.row(10)[10], 0xff808080);
}

TEST_F(shelved_screens, the_old_gauge_pulses_only_when_full) {
    const auto& gauge = create<hud_moonstone>(room_centre);
    game().slow_cooldown = 4;
    run(10);
    EXPECT_EQ(gauge.pulse, 0);
    game().slow_cooldown = 5;
    run(10);
    EXPECT_NEAR(gauge.pulse, 7, 0.001);
    EXPECT_EQ(gauge.alpha, 1);
}

TEST_F(shelved_screens, the_probe_counts_what_lies_under_it) {
    constexpr point far_off{2000, 2000};
    const auto& probe = create<instance_count_test>(far_off);
    for (const point at : {far_off, far_off, room_centre}) create<hud_moonstone>(at);
    run(80);
    EXPECT_EQ(probe.found.size(), 2U);
    EXPECT_EQ(session->machine().log_lines.back(), "2");
}

} // namespace
} // namespace vantle
