// The developers' tool: the real game with no window and no waiting. See docs/playtest.md.

#include "platform/files.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/rooms.h"
#include "tools/playtest/script.h"
#include "tools/playtest/sheets.h"
#include "tools/playtest/worlds.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

// The try block around the whole function catches what a verb throws, since the verbs run inside
// the parse below. Such a failure ends as one line on standard error and exit code 1.
int main(int argc, char** argv) try {
    using namespace vantle;

    CLI::App app{"Plays Vantle without a window"};
    app.require_subcommand(1);
    run_options options;
    int exit_code = 0;
    // Gives a verb the shared options and hands back its App, so that the calls below can chain
    // options of their own. The work is only stored here; it runs during the parse, once the
    // options hold their values.
    const auto add_verb = [&](const char* name, const char* about, std::function<int()> run) {
        CLI::App* verb = app.add_subcommand(name, about);
        verb->add_option("--seed", options.seed, "The random seed");
        verb->add_option("--home", options.home, "The save folder (default: a temporary one)");
        verb->add_flag("--log", options.echo_log, "Print the game's log");
        // run is moved into the callback because it is a parameter that ends with this call, while
        // exit_code belongs to main and outlives the parse.
        return verb->callback([&exit_code, run = std::move(run)] { exit_code = run(); });
    };

    std::string script;
    // The lambda holds script by reference, as it is still empty here and is filled before the
    // verb runs.
    add_verb("script", "Run a script from program start",
             [&] { return run_script(options, script); })
        ->add_option("file", script, "The script, or - for standard input")
        ->required();

    int seeds = 100;
    add_verb("worlds", "Lay out the four worlds and check that each can be won",
             [&] { return run_worlds(options, seeds); })
        ->add_option("--count", seeds, "How many seeds to try")
        ->check(CLI::PositiveNumber);

    bot_options bot;
    const std::map<std::string, bot_goal> goals{{"world2", bot_goal::world2},
                                                {"ending", bot_goal::ending},
                                                {"true-ending", bot_goal::true_ending}};
    CLI::App* bot_verb =
        add_verb("bot", "Play by input alone", [&] { return run_bot(options, bot); });
    bot_verb->add_option("--goal", bot.goal, "How far")->transform(CLI::CheckedTransformer(goals));
    bot_verb->add_option("--record", bot.record, "Write the input as a script");
    bot_verb->add_option("--shots", bot.shots, "Put pictures from along the run in this folder");
    bot_verb->add_flag("--verbose", bot.verbose, "Print a line for every room");

    // The default needs at least two launches of up to 50'000 frames, so a start from an advanced
    // save gets its turn too.
    std::int64_t frames = 100'000;
    add_verb("monkey", "Send random input on every device",
             [&] { return run_monkey(options, frames); })
        ->add_option("--frames", frames, "How many frames")
        ->check(CLI::PositiveNumber);

    add_verb("bench", "Time the heaviest scenes", [&] { return run_bench(options); });

    std::filesystem::path folder;
    std::optional<sheet_kind> only;
    const std::map<std::string, sheet_kind> sheet_kinds{{"sprites", sheet_kind::sprites},
                                                        {"rooms", sheet_kind::rooms},
                                                        {"screens", sheet_kind::screens}};
    CLI::App* sheets = add_verb("sheets", "Make contact sheets of all sprites, rooms and screens",
                                [&] { return run_sheets(options, folder, only); });
    sheets->add_option("folder", folder, "Where to put them")->required();
    sheets->add_option("--only", only, "Just one kind")
        ->transform(CLI::CheckedTransformer(sheet_kinds));

    rooms_options which_rooms;
    CLI::App* rooms = add_verb("rooms", "Check every room layout by the game's own rules",
                               [&] { return run_rooms(options, which_rooms); });
    // Not required: with no names, is_wanted accepts every room.
    rooms->add_option("names", which_rooms.names, "Rooms to check, such as room_p7 or 'room_*_4'");
    rooms->add_option("--seeds", which_rooms.seeds, "How often to check each")
        ->check(CLI::PositiveNumber);
    // The check sees only a number given by the user; check_world takes a count that is not above
    // zero as one job a core.
    rooms->add_option("--jobs", which_rooms.jobs, "Rooms checked at once (default: one a core)")
        ->check(CLI::PositiveNumber);

    // Parsing also runs the chosen verb. A bad command line or --help returns from main here with
    // CLI11's own code, so the next line is reached only after the verb has set exit_code.
    CLI11_PARSE(app, argc, argv);
    return exit_code;
} catch (const std::exception& fault) {
    std::cerr << "playtest: " << fault.what() << '\n';
    return 1;
}
