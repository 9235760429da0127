#pragma once

#include "tools/playtest/headless_game.h"

namespace vantle {

/// The verb `monkey`: random input on every device, from fresh and advanced saves and in every
/// world. It fails on a hang, a room left without a hero, or a creep in instances or memory.
int run_monkey(const run_options& options, std::int64_t frames);

} // namespace vantle
