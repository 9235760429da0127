/*
 * Tests the save file as bytes on disk as well as through the game that reads it. Contents are
 * planted while no session is open, and a relaunch then shows what the game makes of them. A limit
 * on file size stands in for a full disk, and a child process for a game that dies while writing.
 * In every case progress must survive, or the unreadable file must be kept aside.
 */
#include "core/save.h"
#include "core/save_keys.h"
#include "core/text.h"
#include "platform/files.h"
#include "tests/support/game_test.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace vantle {
namespace {

struct save_file : game_test {
    std::filesystem::path file(const std::string& suffix = "") const {
        return home.path() / ("Vantle_.sav" + suffix);
    }
    std::string bytes(const std::string& suffix = "") const {
        // An absent file gets a text of its own, because an empty file is one of the cases
        // compared below.
        return read_file(file(suffix)).value_or("(missing)");
    }
    void launch_with(const std::string& contents) {
        // The session has to end before the file is written, or its own saving could overwrite the
        // planted contents.
        session.reset();
        std::ofstream{file(), std::ios::binary} << contents;
        relaunch();
    }

    /// Saves one more run, on a disk that takes only the first part of the file. Unless that is
    /// ignored, the system kills the process there and then.
    void save_onto_a_full_disk() {
        constexpr rlim_t room_left = 500;
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one stays, since a process without privileges
        // could not raise it again.
        const rlimit nearly_full{room_left, usual.rlim_max};
        finish_background_writes();
        setrlimit(RLIMIT_FSIZE, &nearly_full);
        ++game().runs;
        save();
        // Writes run in the background, so they are waited for before the limit is set and again
        // before it is lifted. Otherwise the wrong write could be cut short, or this one could
        // escape.
        finish_background_writes();
        setrlimit(RLIMIT_FSIZE, &usual);
    }
};

TEST_F(save_file, keeps_its_shape_for_older_and_newer_builds) {
    const std::string text = bytes();
    // The first zero byte must also be the last byte of the file, so that it ends the text and
    // nothing follows it.
    ASSERT_EQ(text.find('\0'), text.size() - 1);
    const auto root = nlohmann::json::parse(text.c_str()).at("ROOT");
    ASSERT_EQ(root.size(), 1U);
    EXPECT_EQ(root[0].size(), 85U);
    for (const auto& value : root[0]) EXPECT_TRUE(value.is_number());
    EXPECT_EQ(root[0].at("msc level"), 50);
}

TEST_F(save_file, loses_no_progress_or_setting_over_a_restart) {
    // One below the highest is a value that a clamp leaves alone, so a number that was dropped or
    // clamped on the way would show.
    for (const auto& each : saved_numbers) game().*each.member = each.highest - 1;
    std::vector<bool> flags;
    for (const auto& each : saved_flags) game().*each.member = !(game().*each.member);
    // This flag goes back on after the flipping, since without it the next start would choose the
    // language again. The expected flags are noted only afterwards.
    game().language_check = true;
    for (const auto& each : saved_flags) flags.push_back(game().*each.member);
    save();
    relaunch();

    for (const auto& each : saved_numbers)
        EXPECT_EQ(game().*each.member, each.highest - 1) << each.key;
    for (std::size_t i = 0; i < flags.size(); ++i)
        EXPECT_EQ(game().*saved_flags[i].member, flags[i]) << saved_flags[i].key;
    EXPECT_EQ(game().player_hp, 13);
}

TEST_F(save_file, odd_values_do_not_spoil_the_rest) {
    launch_with(R"({"ROOT":[{"language":99,"language check":1,"sfx level":-5,"meta hp":1e300,
                             "msc level":"loud","fullscreen":null,"runs":7.0}]})");
    // Numbers out of range go to the nearest limit: 99 becomes 7 and -5 becomes 0. A text or null
    // keeps the default, and 7.0 counts as 7. None of this makes the file a damaged one.
    EXPECT_EQ(game().language, 7);
    EXPECT_EQ(game().sfx_level, 0);
    EXPECT_EQ(game().player_hp, 14);
    EXPECT_EQ(game().msc_level, 50);
    EXPECT_TRUE(game().fullscreen);
    EXPECT_EQ(game().runs, 7);
    EXPECT_FALSE(file_exists(file(".damaged")));
}

TEST_F(save_file, a_damaged_one_is_kept_and_never_replaces_an_earlier_one) {
    // The first entry is a real save cut off after 700 bytes, so it has to be read before the loop
    // replaces the file.
    const std::string damaged[] = {
        bytes().substr(0, 700),   "", "\xff\xfe{", "[1]", R"({"ROOT":3})", R"({"ROOT":[]})",
        std::string(100'000, '[')};
    for (const std::string& contents : damaged) {
        launch_with(contents);
        EXPECT_TRUE(logged("cannot be read as a save"));
        EXPECT_EQ(game().player_hp, 8);
    }
    EXPECT_EQ(bytes(".damaged"), damaged[0]);
    // The first damaged file takes the plain suffix and later ones are numbered from 2, so entry 1
    // is found under ".damaged.2".
    for (int i = 1; i < std::ssize(damaged); ++i)
        EXPECT_EQ(bytes(".damaged." + std::to_string(i + 1)), damaged[i]);
}

TEST_F(save_file, a_full_disk_leaves_the_old_one_whole_and_play_goes_on) {
    relaunch({.as_shipped = true});
    const std::string before = bytes();
    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process.
    const auto usual_reaction = std::signal(SIGXFSZ, SIG_IGN);
    save_onto_a_full_disk();
    std::signal(SIGXFSZ, usual_reaction);
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(logged("could not write"));

    enter(room_title);
    relaunch();
    // The run counted during the failed save was kept in memory and reaches the disk with a later
    // one.
    EXPECT_EQ(game().runs, 1);
}

TEST_F(save_file, a_kill_in_the_middle_of_a_write_leaves_the_old_one_whole) {
    launch_with(R"({"ROOT":[{"runs":7}]})");
    const auto die_while_saving = [this] {
        const rlimit no_core_dump{};
        setrlimit(RLIMIT_CORE, &no_core_dump);
        relaunch({.as_shipped = true});
        save_onto_a_full_disk();
    };
    // The check runs its statement in a child process, so the limits and the death stay there
    // while the file on disk is shared. Had the cut-off write counted, the runs would not be 7.
    EXPECT_EXIT(die_while_saving(), testing::KilledBySignal(SIGXFSZ), "");
    relaunch();
    EXPECT_EQ(game().runs, 7);
    EXPECT_FALSE(file_exists(file(".new")));
}

TEST_F(save_file, only_the_first_start_takes_the_system_language) {
    relaunch({.language = "pt"});
    // A save already exists at this point, so the system's language is ignored until the file is
    // removed.
    EXPECT_EQ(game().language, 0);
    const std::string english = get_string_coord(0, 1);

    std::filesystem::remove(file());
    relaunch({.language = "pt"});
    EXPECT_EQ(game().language, 1);
    EXPECT_NE(get_string_coord(0, 1), english);
}

using text_table = game_test;

TEST_F(text_table, a_lookup_beyond_it_is_empty) {
    game().language = settings::max_languages;
    // A cell inside the table still has text with the highest language set, so the empty answers
    // below come from the bounds and not from the language.
    EXPECT_NE(get_string_coord(196, 2), "");
    for (const auto& [row, column] : {std::pair{-1, 1}, {999, 1}, {1, 99}, {1, -99}})
        EXPECT_EQ(get_string_coord(row, column), "");
}

} // namespace
} // namespace vantle
