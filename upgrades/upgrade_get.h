#pragma once

#include "platform/platform.h"
#include "upgrades/upgrade_key.h"

#include <optional>

namespace vantle {

/// An upgrade or curse on offer. Taking one removes the others, so a group is a choice of one.
struct upgrade_get : object<upgrade_get> {
    std::optional<upgrade_key> upgrade_name;
    int time = 0;
    double depth_origin = 0;
};

/// Puts out an offer with a key drawn from the pool.
void make_offer(double x, double y, double depth);

} // namespace vantle
