/*
 * Keeps a graph of the room's cells, with an edge for each jump that looks possible, and counts
 * the fewest jumps to a goal. survey guesses the edges from the blocks and must run first, as it
 * gives the list its size. look_around then replaces the edges of the hero's cell by the spots on
 * offer, and note_refusal strikes one out.
 */
#include "tools/playtest/bot/jump_map.h"

#include "core/side.h"
#include "player/hook_next.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr int columns = 24;
constexpr int rows = 14;
constexpr rect landing_area{80, 20, 400, 260};

point centre_of(int index) {
    // Cells are numbered row by row, as in index_of: 53 is row 2, column 5, with its centre at 5.5
    // and 2.5 cells.
    const int row = index / columns;
    return point{index % columns + 0.5, row + 0.5} * cell_size;
}

point step_of(side toward) {
    return {step_x(toward), step_y(toward)};
}

/// The sides of a free cell that have a block; the hero would cling to the last of them.
std::vector<side> surfaces_at(point centre) {
    std::vector<side> found;
    if (!landing_area.contains(centre) || at_point<parent_solid>(centre)) return found;
    // The order sets which side comes last and so counts as the one clung to: up before down, down
    // before left, left before right.
    for (const side each : {side::right, side::left, side::down, side::up})
        if (at_point<solid>(centre + step_of(each) * cell_size)) found.push_back(each);
    return found;
}

bool heads_toward(point flight, side surface) {
    // A dot product: flying along a surface gives 0 and does not count as meeting it.
    return flight.x * step_x(surface) + flight.y * step_y(surface) > 0;
}

/// A jump leaves its own surface, meets another, is in range and passes no corner too closely.
bool looks_possible(point from, side leaving, point to, const std::vector<side>& meeting) {
    const point flight = to - from;
    // Range is measured to the edge of this box, so a centre a little out of range can still pass.
    const rect cell{to - point{10, 10}, to + point{10, 10}};
    if (!heads_toward(flight, opposite(leaving)) ||
        distance(cell, rect{from, from}) > first<player>()->max_hook_distance ||
        std::ranges::none_of(meeting, [&](side each) { return heads_toward(flight, each); }))
        return false;
    // Two lines must be free, starting 7 to either side of the start and meeting at the goal.
    const point across = along(direction_between(from, to) + 90, 7);
    return in_sight(to, from + across) && in_sight(to, from - across);
}

} // namespace

bool in_sight(point a, point b) {
    return !on_line<parent_solid>(a, b);
}

int jump_map::index_of(point at) {
    // Points outside the grid fall to the nearest edge cell.
    return std::clamp(floored(at.y / cell_size), 0, rows - 1) * columns +
           std::clamp(floored(at.x / cell_size), 0, columns - 1);
}

void jump_map::survey() {
    perches_.resize(static_cast<std::size_t>(columns) * rows);
    std::vector<std::vector<side>> surfaces;
    for (int i = 0; i < std::ssize(perches_); ++i) {
        // Edges and refusals start afresh; only the visits are kept.
        perches_[i] = {.at = centre_of(i), .visits = perches_[i].visits};
        surfaces.push_back(surfaces_at(centre_of(i)));
    }
    for (int from = 0; from < std::ssize(perches_); ++from)
        for (int to = 0; to < std::ssize(perches_) && !surfaces[from].empty(); ++to)
            if (!surfaces[to].empty() &&
                looks_possible(centre_of(from), surfaces[from].back(), centre_of(to), surfaces[to]))
                perches_[from].leads_to.push_back(to);
}

void jump_map::look_around() {
    here_ = index_of(first<player>()->position());
    perch& own = perches_[here_];
    ++own.visits;
    // The guess gives way to what is really offered.
    own.leads_to.clear();
    for (const auto& spot : all<hook_next>()) {
        const int index = index_of(spot.position());
        if (spot.visible && !std::ranges::count(own.leads_to, index) &&
            !std::ranges::count(own.refused, index))
            own.leads_to.push_back(index);
    }
    // When no untried spot is left, the refusals are forgotten, so the next look can offer them
    // again.
    if (own.leads_to.empty()) own.refused.clear();
}

void jump_map::note_refusal(point spot) {
    perches_[here_].refused.push_back(index_of(spot));
    std::erase(perches_[here_].leads_to, index_of(spot));
}

std::vector<int> jump_map::jumps_to(const std::function<bool(const perch&)>& is_goal) const {
    std::vector<int> jumps;
    jumps.reserve(perches_.size());
    for (const perch& each : perches_) jumps.push_back(is_goal(each) ? 0 : unreachable);
    // Passes repeat until one changes nothing. A goal has 0, a perch leading to it 1, the next 2.
    // Counts only fall from 50, so longer chains stay unreachable.
    for (bool improved = true; std::exchange(improved, false);)
        for (std::size_t from = 0; from < perches_.size(); ++from)
            for (const int to : perches_[from].leads_to)
                if (jumps[to] + 1 < jumps[from]) {
                    jumps[from] = jumps[to] + 1;
                    improved = true;
                }
    return jumps;
}

} // namespace vantle
