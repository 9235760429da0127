/*
 * Hands the desktop its folders, a fresh random seed, the recipes and the start function; a
 * standard exception that escapes is printed to stderr and gives exit status 1.
 */
#include "core/game.h"
#include "platform/device/desktop.h"

#include <fmt/core.h>

#include <random>

int main() try {
    using namespace vantle;
    run_on_desktop("Vantle", {.assets = default_assets_folder(),
                              .save_folder = user_save_folder("vantle"),
                              .seed = std::random_device{}(),
                              .recipes = room_recipes(),
                              .start = start_game});
    return 0;
} catch (const std::exception& fault) {
    fmt::print(stderr, "vantle: {}\n", fault.what());
    return 1;
}
