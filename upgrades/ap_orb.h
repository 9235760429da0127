#pragma once

#include "upgrades/pickup.h"

namespace vantle {

enum class orb_source { minion, boss, big_boss };

/// An orb of slow charge. Its creator sets `direction`.
struct ap_orb : object<ap_orb, pickup> {
    int size = 1; ///< 1 small, 2 big.
    orb_source created_by = orb_source::minion;
    bool touched = false;
};

} // namespace vantle
