#pragma once

#include "core/side.h"
#include "platform/platform.h"
#include "world/map_cell.h"

#include <optional>

namespace vantle {

/// The hero's mark on the map. It never moves: the cells slide under it.
struct map_player : object<map_player> {
    /// The cells slide when their timer reads this, eight frames after it was armed.
    static constexpr int slide_moment = 7;
    static constexpr int beep_delay = 8;

    /// The cell under the marker. For a room's first frames it is still the room just left.
    handle<map_cell> actual_room;
    /// The room that the player is in, wherever the big map points.
    handle<map_cell> hero_cell;
    /// The cell that was under the marker shortly after the big map opened.
    handle<map_cell> my_place;
    /// The room that the big map points at.
    std::optional<room_id> warp_room;

    /// Down for a room's first 81 frames, which is what holds back its doors and so its hero.
    per_side<bool> there_is_room;
    /// The neighbour last seen on each side; only good while `there_is_room` says so.
    per_side<handle<map_cell>> room_beside;

    int time = 0; ///< Frames since the last door or map move; a room starts it at -80.
    int beep = 0;
    int map_toggle_time = 0;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;
    void on_room_start() override;

    /// It points at the room that the player is in.
    bool is_home() const { return hero_cell && hero_cell->is_current_room(); }
    /// Starts the slide that brings the neighbour on that side under the marker.
    void move_toward(side toward);

private:
    void follow_big_map();
    void find_actual_room();
    void resolve_cleared_room();
    void choose_warp_room();
    void look_for_neighbours();
};

/// Draws the panels behind the small and the big map, and keeps the map's depths in order.
struct map_bg_render : object<map_bg_render> {
    void on_create() override;
    void on_draw() override;
    void on_room_start() override;
};

/// Whether the room under the marker has been cleared; false where there is no map.
bool current_room_resolved();

/// Takes the map away: every cell and the hero's marker. Walkers, arms and room markers are left to
/// the caller, as each place that ends a map keeps some of them.
void destroy_map();

/// The worlds' map ends at the title and in the castle: the cells, the marker and the room markers
/// go. The arms stay until a world has been played long enough, so the next world may be laid out
/// among those of the last one.
void end_world_map();

} // namespace vantle
