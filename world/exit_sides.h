#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

struct map_player;
struct player;

/// A door to the neighbouring room. It judges its own spot, brings the hero in and takes it out.
/// It is two cells wide and stands on the edge of a block, at the centre of the first cell.
struct exit_sides : object<exit_sides> {
    vantle::side side = vantle::side::down;
    bool ready = false;
    /// It leads to the world boss, and minibosses are left.
    bool locked = false;
    /// It stands where it stood on an earlier visit.
    bool on_saved_spot = false;

    int time = 0;
    int transition_time = 0; ///< Frames for which the hero has stood on it while it was ready.
    int exit_animation = 0;  ///< Counts the frames of an exit.
    int custom_image_index = 0;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_draw() override;

    /// Sets the side and turns the door to stand on that wall.
    void face(vantle::side wall);
    /// The middle of its sill.
    point sill() const;
    /// Where a hero stands in the doorway.
    point doorway() const;

private:
    bool spot_is_bad() const;
    bool is_entry(const map_player& marker) const;
    void bring_hero_in(const map_player& marker);
    void update_readiness();
    void wait_for_confirm(const map_player& marker, player& hero);
    void run_exit(map_player& marker);
    void update_lock(const map_player& marker);
    void refuse(const player& hero) const;
};

/// Placed where no door may stand: one cell from its top left corner, times its scales.
struct door_blocker : object<door_blocker> {
    void on_create() override;
};

/// Keeps new doors away from an altar; the same shape as a `door_blocker`.
struct upg_no_door : object<upg_no_door> {
    void on_create() override;
};

} // namespace vantle
