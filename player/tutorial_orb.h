#pragma once

#include "platform/platform.h"

namespace vantle {

/// One of the chain of six targets that teach jumping and throwing on the first run.
struct tutorial_orb : object<tutorial_orb> {
    int tut_id = 0;

    /// Makes this the head of the chain; the castle's layout calls it on the orb it places.
    void start_chain();
};

} // namespace vantle
