/*
 * Draws into a test screen and compares the pixels, then checks how text is split into lines. Most
 * pictures come from a painter object that lives for one drawn frame, so nothing from one picture
 * stays in the next. Two pictures are compared as a whole, or by their colours where the position
 * may differ.
 */
#include "platform/sprite.h"
#include "tests/platform/platform_test.h"

#include <functional>

namespace vantle {
namespace {

struct painter : object<painter> {
    // Must be set before the next drawn frame, as calling an empty function throws.
    std::function<void()> paint;
    void on_draw() override { paint(); }
};

struct drawing : platform_test {
    bitmap picture_of(std::function<void()> paint) {
        auto& artist = create<painter>();
        artist.paint = std::move(paint);
        session.run(1, true);
        artist.destroy();
        return session.screen();
    }
    colour shown_at(int x, int y) const {
        return static_cast<colour>(session.screen().row(y)[x] & 0xffffff);
    }
};

TEST_F(drawing, a_sprite_keeps_every_pixel_on_all_four_surfaces) {
    const auto ink = [&](const sprite_style& style) {
        auto pixels = picture_of([&] {
                          draw_sprite(spr_player_idle, 0, {100, 100}, style);
                      }).pixels;
        // Drops the black background, and any black in the sprite with it, then sorts the rest.
        // The lists match if the same colours occur equally often, wherever a turn or a mirroring
        // has put them.
        std::erase(pixels, 0xff000000);
        std::ranges::sort(pixels);
        return pixels;
    };
    const auto upright = ink({});
    ASSERT_FALSE(upright.empty());
    for (const double angle : {0, 90, 180, 270})
        EXPECT_EQ(ink({.xscale = -1, .angle = angle}), upright) << angle;
}

TEST_F(drawing, a_swarming_sprite_looks_like_any_other_even_at_the_screens_edge) {
    for (const point at : {point{100, 100}, point{-3, 5}, point{446, 250}}) {
        const auto posed = [&](double alpha) {
            return picture_of([&] {
                draw_sprite(spr_player_idle, 0, at,
                            {.xscale = 3, .yscale = 3, .angle = 90, .alpha = alpha});
            });
        };
        EXPECT_EQ(posed(1), posed(0.9999)); // The second is opaque too, but takes the long way.
    }
}

TEST_F(drawing, wild_positions_and_scales_draw_nothing_amiss) {
    const bitmap empty = picture_of([] {});
    EXPECT_EQ(empty, picture_of([] {
                  // Converting such values to whole pixels is undefined in C++, so they have to be
                  // caught before that.
                  for (const double wild : {1e300, -1e300, std::nan("")}) {
                      draw_sprite(spr_player_idle, 0, {wild, 0}, {});
                      draw_sprite(spr_player_idle, 0, {}, {.xscale = wild});
                      fill_circle({wild, wild}, 5, white);
                  }
                  draw_sprite(spr_player_idle, 0, {50, 50}, {.xscale = 0});
              }));
}

TEST_F(drawing, a_filter_acts_only_on_what_lies_deeper) {
    const auto fill = [](double depth, double left) {
        // The left edge is captured by value, because the painter draws after this function has
        // returned.
        create<painter>({}, depth).paint = [left] {
            fill_rect({left, 0, left + 10, 10}, rgb(40, 130, 250));
        };
    };
    fill(10, 0);
    fill(-10, 10);
    ensure_layer("effect", 0).filter = posterise_filter{.levels = 2};
    session.run(1, true);
    // With two levels each channel goes to the nearer end: 40 becomes 0, while 130 and 250 become
    // 255. The square at depth -10 lies in front of the filter at 0 and keeps its colours.
    EXPECT_EQ(shown_at(5, 5), rgb(0, 255, 255));
    EXPECT_EQ(shown_at(15, 5), rgb(40, 130, 250));
}

TEST_F(drawing, text_wraps_at_spaces_or_between_wide_characters) {
    using lines = std::vector<std::string_view>;
    text_style style{.font = font_tutorial_all};
    style.wrap_width = text_size("one two", style).x + 1;
    EXPECT_EQ(wrap_text("one two three\nfour", style), (lines{"one two", "three", "four"}));
    // Three characters would fit, but the full stop would then begin the second line, so the third
    // character moves down with it.
    style.wrap_width = text_size("ののの", {.font = style.font}).x;
    EXPECT_EQ(wrap_text("ののの。の", style), (lines{"のの", "の。の"}));
    // Counts characters and not bytes: these three take 1, 2 and 3 bytes in UTF-8.
    EXPECT_EQ(first_characters("añのb", 3), "añの");
}

} // namespace
} // namespace vantle
