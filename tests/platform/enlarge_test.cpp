/*
 * Enlarges a four-pixel checkerboard through two entry points, a function that fills a whole
 * bitmap and an object that writes to a raw pointer with a row stride in bytes. A whole multiple
 * must be exact to the pixel, while another size may blend along the seams. The last test takes
 * the function's output as the reference for an object that is reused.
 */
#include "platform/enlarge.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

/// Two pixels, black and white, side by side and on top of each other.
bitmap checker() {
    bitmap picture{2, 2};
    picture.pixels = {0xff000000, 0xffffffff, 0xffffffff, 0xff000000};
    return picture;
}

TEST(enlarging, a_whole_multiple_keeps_every_pixel_sharp) {
    bitmap out{6, 4};
    enlarge(checker(), out);
    // The factors are 3 and 2, so the pixel at x 4, y 3 must equal source column 4 / 3 = 1 in row
    // 3 / 2 = 1, which is black.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            EXPECT_EQ(out.row(y)[x], checker().row(y / 2)[x / 3]) << x << ',' << y;
}

TEST(enlarging, any_other_size_blends_only_where_pixels_meet) {
    bitmap out{7, 5};
    enlarge(checker(), out);
    int blended = 0;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const pixel shown = out.row(y)[x];
            EXPECT_EQ(shown >> 24, 0xffU) << "stays opaque at " << x << ',' << y;
            if (shown != 0xff000000 && shown != 0xffffffff) ++blended;
        }
    }
    // Each row and column has at most one blended pixel, where black meets white.
    EXPECT_LE(blended, out.width + out.height);
    EXPECT_EQ(out.row(0)[0], 0xff000000);
    EXPECT_EQ(out.row(0)[6], 0xffffffff);
    EXPECT_EQ(out.row(4)[0], 0xffffffff);
    EXPECT_EQ(out.row(4)[6], 0xff000000);
}

TEST(enlarging, writes_rows_that_lie_apart_and_nothing_between_them) {
    constexpr int width = 4;
    constexpr int stride = 6;
    // The filler is neither black nor white, so a write into the two spare pixels of a row would
    // show.
    std::vector<pixel> rows(stride * 2, 0x12345678);
    enlarger{}(checker(), rows.data(), width, 2, stride * sizeof(pixel));
    EXPECT_EQ(rows[0], 0xff000000);
    EXPECT_EQ(rows[width - 1], 0xffffffff);
    EXPECT_EQ(rows[width], 0x12345678) << "the gap at the end of a row stays";
    EXPECT_EQ(rows[stride], 0xffffffff);
}

TEST(enlarging, one_enlarger_follows_the_window_from_size_to_size) {
    enlarger reused;
    // 7 by 5 comes back after 6 by 4, so anything wrongly kept from another size would differ from
    // the fresh result.
    for (const auto& [width, height] : {std::pair{7, 5}, {6, 4}, {7, 5}, {3, 2}}) {
        bitmap fresh{width, height};
        enlarge(checker(), fresh);
        bitmap again{width, height};
        reused(checker(), again.pixels.data(), width, height, width * sizeof(pixel));
        EXPECT_EQ(again, fresh) << width << 'x' << height;
    }
}

} // namespace
} // namespace vantle
