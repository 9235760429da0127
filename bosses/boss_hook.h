#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

struct big_boss;

/// A place where the world boss might land. A whole grid of them is laid; each removes itself as
/// soon as it is no good, and after some 70 frames one of those left offers itself to the boss.
struct boss_hook_next : object<boss_hook_next> {
    handle<big_boss> creator;
    /// Starts at 0 to 9, so that the candidates come to their rivalries on different frames.
    int time = 0;
    int dest = 0; ///< A lot of 0 to 10; a boss that picks at random drops the low ones.
    double distance_to_boss = 0;
    double distance_to_player = 0;

    void on_create() override;
    void on_frame() override;

private:
    per_side<bool> solid_at;
    bool on_diagonal = false;

    bool block_toward(side toward, double reach) const;
    void shift_along_walls();
    bool is_out_of_bounds(const big_boss& owner) const;
    bool is_taken(const big_boss& owner) const;
    int blocks_beside() const;
    bool on_wall() const { return solid_at[side::left] || solid_at[side::right]; }
    bool on_floor_or_ceiling() const { return solid_at[side::up] || solid_at[side::down]; }
    bool stays_eligible(const big_boss& owner);
    bool faces_away_from(const big_boss& owner) const;
    bool lines_up_with(const big_boss& owner) const;
    bool lies_behind(const big_boss& owner) const;
    bool survives_thinning(const big_boss& owner);
    void outdo_rivals(int at_time, double boss_hook_next::*measure) const;
};

/// Lays candidates on every cell within the reach of `owner`.
void lay_landing_candidates(big_boss& owner);

/// The place that the world boss is on its way to. It catches the boss and holds it for a moment.
struct boss_hook : object<boss_hook> {
    handle<big_boss> creator;
    int teleport_time = 0; ///< Frames for which it has held the boss.

    void on_create() override;
    void on_frame() override;
};

/// Marks a place where the world boss has rested, so that it does not return there for a cycle.
struct last_point_idle : object<last_point_idle> {
    int turns = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
