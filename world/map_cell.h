#pragma once

#include "core/side.h"
#include "platform/platform.h"

#include <array>
#include <optional>

namespace vantle {

/// What a cell's room is for: `boss` is a miniboss, `upgrade` an altar, and `puzzle` takes in the
/// combat rooms.
enum class room_kind { normal, big_boss, boss, upgrade, puzzle };

/// How far the player has got with a room.
enum class cell_status { unvisited, revealed, visited, resolved };

/// One room of the world map: its record, its icon, and its share of laying the map out. Its
/// `start` is its place on the small map, and slides as the player goes from room to room.
///
/// No one routine builds a world. Every cell runs the same schedule on its own clock, `life_time`,
/// and the first that suits a missing special room when its window comes takes it.
struct map_cell : object<map_cell> {
    /// Armed by every door exit and map move; the grid slides as it runs down.
    static constexpr int slide_timer = 0;
    /// `life_time` stays here, unless a restart sets it back.
    static constexpr int clock_stop = 502;

    std::optional<room_id> room_ref;
    room_kind room_type = room_kind::normal;
    cell_status status = cell_status::unvisited;
    /// Where each door was accepted, so that it stands there again on the next visit.
    per_side<std::optional<point>> doors;

    // Written on every cell by the map upgrades.
    int reveal = 0;         ///< 1 tosses a coin for the cell.
    int reveal_time = 0;    ///< Above 50 reveals it.
    int reveal_boss = 0;    ///< Counts down; reveals a boss room at 1.
    int reveal_upgrade = 0; ///< The same for an altar.

    // The room's look, fixed for the cell's life.
    struct scenery_piece {
        point at;
        int image = 0;
        int xscale = 1;
        int yscale = 1;
    };
    int background_img_index = 0;
    int background_xscale = 1;
    std::array<scenery_piece, 5> blockers;
    std::array<std::optional<scenery_piece>, 4> world1_midbg;

    int life_time = 0;
    int delete_cell = 0; ///< Staggers the cells' size pruning and puzzle window.
    /// The neighbours at the last scan. The schedule goes by these, however stale they are.
    per_side<bool> has_exit;
    per_side<handle<map_cell>> scanned;
    int exits = 0;
    int map_size_real = 0; ///< The number of cells at the last count.
    bool is_corner = false;
    bool made_by_step = false; ///< By a walker that had left its starting place.
    bool created_cell_exit = false;
    bool arena_drawn = false; ///< A miniboss cell has swapped its ordinary room for an arena.

    bool counted_as_revealed = false;
    bool big_map = false;

    void on_create() override;
    void on_frame() override;
    void on_room_start() override;

    bool is_special() const { return room_type != room_kind::normal; }
    /// The cell that lies on that side now, or null.
    map_cell* neighbour(side toward) const;
    /// The gap between its box and the marker's.
    double distance_to_marker() const;
    /// It lies under the marker and the player is really in its room, not just pointing at it.
    bool is_current_room() const;
    /// The room that a door into this cell leads to. A cell that is still waiting for a room
    /// takes one now, so that the door never leads nowhere.
    room_id room_to_enter();

private:
    // map_cell.cpp
    void count_revealed();
    void apply_reveals();
    void uncover();
    void follow_puzzle();
    void follow_miniboss();
    void follow_altar();
    void follow_marker();
    void slide_grid() const;

    // map_cell_schedule.cpp
    void tick_clock();
    void scan_neighbours();
    void lay_arms();
    void mark_corner();
    void draw_ordinary_room();
    void draw_arena();
    void try_special_windows();
    void become(room_kind special);

    // map_cell_shape.cpp
    void restart_when_stalled();
    void check_quotas();
    void prune();
    bool is_surplus() const;
    void grow_tails();

    // map_cell_look.cpp
    void roll_look();
    void plant_world1_scenery() const;
    void choose_icon();
    void mark_duplicates();
    void take_place_on_screen();
};

} // namespace vantle
