/*
 * Checks parsing and file writing, with the failures judged by their text: complaint_of runs an
 * action and turns a fatal_error into a string to compare.
 */
#include "platform/files.h"
#include "tests/platform/platform_test.h"
#include "tools/playtest/script.h"

#include <sstream>

namespace vantle {
namespace {

template <class Action>
std::string complaint_of(Action action) {
    try {
        action();
    } catch (const fatal_error& fault) {
        return fault.what();
    }
    return "no complaint";
}

TEST(csv, cells_keep_their_spaces_quotes_and_line_breaks) {
    // The line break inside the quotes stays in its cell and the doubled quote becomes one, while
    // the break outside them ends the row.
    EXPECT_EQ(parse_csv(" a ,\"b,\"\"c\"\"\nd\"\r\n,e", "table"),
              (csv_grid{{" a ", "b,\"c\"\nd"}, {"", "e"}}));
    EXPECT_EQ(complaint_of([] { parse_csv("a\nb\"c\n", "table"); }),
              "table:2: a quote is out of place");
}

TEST(files, the_last_of_many_background_writes_is_the_one_kept) {
    const headless_game session{{.as_shipped = true, .start = nullptr}};
    for (int i = 0; i <= 20; ++i) replace_file_in_background(save_path("file"), std::to_string(i));
    EXPECT_EQ(read_file(save_path("file")), "20");
}

using scripts = platform_test;

TEST_F(scripts, a_faulty_line_is_named_before_anything_is_played) {
    std::ostringstream out;
    for (const std::string line :
         {"wait soon", "key nokey down", "room nowhere", "stick 2 0", "hop"}) {
        // The faulty line is the third because the blank one counts too. Frame 0 at the end shows
        // that not even the valid wait before it was played.
        const auto complaint =
            complaint_of([&] { play_script(session, "wait 1\n\n" + line, "moves", out); });
        EXPECT_TRUE(complaint.starts_with("moves:3: ")) << complaint;
    }
    EXPECT_EQ(frame_number(), 0);
}

} // namespace
} // namespace vantle
