#pragma once

#include "platform/platform.h"

namespace vantle {

struct enemy;

/// A bubble around an enemy: it stops the dash and hurts the hero, and a thrown sword pops it.
struct shield : object<shield> {
    handle<enemy> creator;
    /// Set by a sword; from then on the shield shrinks away.
    bool touched = false;
    double rot = 0;
    int time = 0;
    // Its breathing: `rad_var` trails a phase that climbs and starts again.
    double sin_value = 0;
    int steps_per_cycle = 0;
    double rad_var = 0;

    void on_create() override;
    void on_frame() override;

private:
    void advance_breath();
    void hurt_hero_on_contact() const;
    void resize();
};

/// A one-sided guard that turns the hero's dash aside. It lasts only as long as its creator.
struct side_shield_blocker : object<side_shield_blocker> {
    handle<instance> creator;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
