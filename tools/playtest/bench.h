#pragma once

#include "tools/playtest/headless_game.h"

namespace vantle {

/// The verb `bench`: the processor time that frames of the heaviest scenes take, on one core.
int run_bench(const run_options& options);

} // namespace vantle
