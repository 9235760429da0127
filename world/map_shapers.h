#pragma once

// The unseen helpers that shape a map while it is laid out.

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

struct map_cell;

/// A walker: it wanders over the lattice and leaves a new cell on every free place it reaches.
struct map_center : object<map_center> {
    static constexpr int step_timer = 0;

    /// Half of its steps go this way, the rest to either side of it.
    side main_direction = side::right;
    side dir = side::right;
    int steps = 0; ///< New cells made so far.
    int max_steps = 0;
    /// Sent into a stalled map: it walks straight on and adds a single cell.
    bool is_emergency = false;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;

private:
    void choose_direction();
};

/// An arm: a bar along the lattice that keeps prunings and altars off the cells it covers.
struct cell_exit : object<cell_exit> {
    /// By this frame of a world the map has long stopped changing, and its arms go once the hero
    /// is out of the hub.
    static constexpr int lifetime = 3500;

    /// The special cell that it follows; the hub's arms have none.
    handle<map_cell> creator;
    side pointing = side::right;
    /// It has stood through a world setup, and so shaped a layout besides its own.
    bool carried = false;

    void on_create() override;
    void on_frame() override;
    bool covers_place(point place) const;
};

/// Dropped where a cell turns special; it keeps other special rooms and tails off that place.
struct room_marker : object<room_marker> {
    void on_create() override;
};

/// At a world setup: the arms of the last layout stay to shape the new one, and those that had
/// already done so go.
void carry_arms_over();

bool under_arm(point place);
bool on_room_marker(point place);

} // namespace vantle
