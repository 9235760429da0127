#pragma once

#include "platform/platform.h"

namespace vantle {

/// A shard, the lasting reward of a puzzle or combat room. The hero takes it by resting on it.
struct meta_upgrade : object<meta_upgrade> {
    int time = 0;
};

} // namespace vantle
