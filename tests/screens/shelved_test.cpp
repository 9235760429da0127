/*
 * Tries out screens and drawing passes by creating them directly instead of reaching them through
 * play. Some tests derive a small object that calls a drawing function from its own on_draw, since
 * such calls need a frame being drawn. The results are read from the object's fields, from the
 * screen or from the light surface, which the lighting tests treat as something apart from the
 * screen.
 */
#include "tests/screens/screen_test.h"

#include "core/text.h"
#include "screens/inks.h"
#include "screens/letter.h"
#include "screens/lighting.h"
#include "screens/pixel_perfect.h"
#include "screens/shelved.h"

namespace vantle {
namespace {

using shelved_screens = screen_test;

TEST_F(shelved_screens, the_story_turns_its_lines_by_clock_or_key_and_leads_to_the_first_world) {
    enter(room_title);
    // The title's letters react to the confirm key by starting the game, and the space pressed
    // below is meant for the story alone.
    destroy_all<letter>();
    const auto& tale = create<story>(room_centre);
    run(1100);
    EXPECT_EQ(tale.line, 4);
    // Narrower than full width, so the line is caught in the middle of its turn. The key then
    // moves the clock straight to 2600.
    EXPECT_LT(tale.xscale, 1);
    press(key::space);
    EXPECT_EQ(tale.clock, 2600);
    EXPECT_TRUE(run_until([] { return current_room() == room_hub; }, 4490));
}

TEST_F(shelved_screens, the_story_is_told_in_the_chosen_language) {
    game().language = 1;
    EXPECT_EQ(get_string(15), "Não há pressa.");
    game().language = 6;
    EXPECT_EQ(get_string(15), "Es eilt ja nicht.");
}

TEST(scaling_filters, differ_in_how_far_they_smear_an_edge) {
    surface edge{2, 1};
    edge.pixels = {0, 100};
    using row = std::vector<pixel>;
    EXPECT_EQ(stretched(edge, 4, 1, scaling_filter::nearest).pixels, (row{0, 0, 100, 100}));
    // Two pixels stretched to five: the output centres fall at -0.3, 0.1, 0.5, 0.9 and 1.3 of the
    // source, which blends to 0, 10, 50, 90 and 100. The sharp filter keeps only the middle one
    // mixed.
    EXPECT_EQ(stretched(edge, 5, 1, scaling_filter::bilinear).pixels, (row{0, 10, 50, 90, 100}));
    EXPECT_EQ(stretched(edge, 5, 1, scaling_filter::sharp_bilinear).pixels,
              (row{0, 0, 50, 100, 100}));
}

TEST_F(shelved_screens, the_scaler_removes_itself_and_cycles_its_filter_when_kept) {
    // The scaler stays only while debugging is set, so this one sets it as it is created.
    struct kept : object<kept, pixel_perfect> {
        void on_create() override { debugging = true; }
    };
    create<pixel_perfect>();
    EXPECT_FALSE(exists<pixel_perfect>());
    const bitmap plain = draw();
    const auto& scaler = create<kept>();
    // With its first filter the scaler must leave the picture as it was, pixel for pixel.
    EXPECT_TRUE(draw() == plain);
    press(key::v);
    EXPECT_EQ(scaler.filter, scaling_filter::nearest);
}

TEST_F(shelved_screens, the_lighting_pass_darkens_all_but_what_is_lit) {
    struct lit_wall : object<lit_wall> {
        // The order matters: the white is there to be darkened, and the light has to be in place
        // before the pass is drawn over it.
        void on_draw() override {
            fill_rect(visible_area, white, 1);
            circle_of_light(100, 100, room_centre);
            draw_lighting();
        }
    };
    destroy_all<surface_refresher>();
    create<lit_wall>(point{}, frontmost_depth);
    draw();
    // Of the 400 pixels around the centre more than 300 must stay pure white, while in the far
    // corner none may.
    EXPECT_GT(pixels_of(white, {230, 125, 250, 145}), 300);
    EXPECT_EQ(pixels_of(white, {100, 100, 140, 140}), 0);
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
    // A grey that is neither lit nor black, so that the pixels the lamp touched can be told from
    // the rest.
    std::ranges::fill(game().light.pixels, 0xff808080);
    create<lamp>();
    EXPECT_TRUE(draw() == unlit);
    // The lamp writes black into the light surface, and the mask leaves out the top byte. The
    // pixel near the corner keeps the grey, which shows that the circle ends.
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
    // A charge of 5 is full, and the pulse then grows by 0.7 a frame. At 4 it must not start.
    EXPECT_NEAR(gauge.pulse, 7, 0.001);
    EXPECT_EQ(gauge.alpha, 1);
}

TEST_F(shelved_screens, the_probe_counts_what_lies_under_it) {
    constexpr point far_off{2000, 2000};
    const auto& probe = create<instance_count_test>(far_off);
    // Two gauges lie on the probe and the third far from it, so a count of 3 would mean that the
    // place is ignored.
    for (const point at : {far_off, far_off, room_centre}) create<hud_moonstone>(at);
    run(80);
    EXPECT_EQ(probe.found.size(), 2U);
    EXPECT_EQ(session->machine().log_lines.back(), "2");
}

} // namespace
} // namespace vantle
