#pragma once

#include "platform/platform.h"

namespace vantle {

struct enemy;

/// A bubble around an enemy: it stops the dash and hurts the hero, and a thrown sword pops it.
struct shield : object<shield> {
    handle<enemy> creator;
    /// Set by a sword; from then on the shield shrinks away.
    bool touched = false;
};

/// A one-sided guard that turns the hero's dash aside. It lasts only as long as its creator.
struct side_shield_blocker : object<side_shield_blocker> {
    handle<instance> creator;
};

} // namespace vantle
