#pragma once

#include "platform/platform.h"
#include "player/surface.h"

namespace vantle {

struct player;

/// A landing spot. Its angle is that of the surface the hero would cling to there.
///
/// Spots are laid blindly in a square round the hero. Each then removes itself unless it lies
/// beside a block, in range and in sight, on another kind of surface than the hero's.
struct hook_next : object<hook_next>, solid_sides {
    /// How far from the hero's centre the line of sight may end, on each axis.
    static constexpr int sight_jitter = 8;

    int old = 0;              ///< 1 in its first frame.
    bool last_resort = false; ///< It is exempt from pruning; see `lay_last_resort_spots`.
    int destroy_curse = 0;
    int y_sol_offset = 0;
    double x_difference = 0;
    double y_difference = 0;

    void on_create() override;
    void on_timer(int number) override;
    void on_frame() override;
    void on_draw() override;

private:
    bool falls_to_curse() const;
    bool survives(const player& hero);
    void colour_by_range(const player& hero);
    void face_surface();
    void face_hero_in_corner(const player& hero);

    // hook_next_rules.cpp
    bool is_behind(const player& hero) const;
    bool is_out_of_sight(const player& hero) const;
    bool is_on_far_side(const player& hero) const;
    bool is_on_unfit_surface(const player& hero) const;
    bool shares_surface(const player& hero) const;
    bool lies_along_surface(const player& hero) const;
    bool needs_side_jump(const player& hero) const;
};

/// The world stands still until the hero jumps, so a hero with no spot would be stuck for good. A
/// platform or rubble can wedge it in like that. This offers every surface in plain sight and in
/// range, whichever way it faces, or else the nearest one in sight.
void lay_last_resort_spots(const player& hero);

// A spot stays hidden while it may still lie in a block or in mid-air. These two pass such spots
// over, so that the hero is never sent to one.

hook_next* nearest_landing_spot(point to);
hook_next* landing_spot_under(const instance& thing, point offset = {});

} // namespace vantle
