// The developers' tool: the real game with no window and no waiting. See docs/playtest.md.

#include "platform/files.h"
#include "tools/playtest/script.h"
#include "tools/playtest/worlds.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace vantle;

    CLI::App app{"Plays Vantle without a window"};
    app.require_subcommand(1);
    run_options options;
    int exit_code = 0;
    const auto add_verb = [&](const char* name, const char* about, std::function<int()> run) {
        CLI::App* verb = app.add_subcommand(name, about);
        verb->add_option("--seed", options.seed, "The random seed");
        verb->add_option("--home", options.home, "The save folder (default: a temporary one)");
        verb->add_flag("--log", options.echo_log, "Print the game's log");
        return verb->callback([&exit_code, run = std::move(run)] { exit_code = run(); });
    };

    std::string script;
    add_verb("script", "Run a script from program start",
             [&] { return run_script(options, script); })
        ->add_option("file", script, "The script, or - for standard input")
        ->required();

    int seeds = 100;
    add_verb("worlds", "Lay out the four worlds and check that each can be won",
             [&] { return run_worlds(options, seeds); })
        ->add_option("--count", seeds, "How many seeds to try")
        ->check(CLI::PositiveNumber);

    CLI11_PARSE(app, argc, argv);
    return exit_code;
} catch (const std::exception& fault) {
    std::cerr << "playtest: " << fault.what() << '\n';
    return 1;
}
