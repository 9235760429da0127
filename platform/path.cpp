/*
 * Finds ways across a grid of cells, rounds their corners and walks an instance along them. A
 * search floods outward from the goal and then reads the way off from the start, giving a polyline
 * in room pixels. That polyline can go through smoothing before a walk takes it over. The walk
 * keeps a leg number, the distance along that leg and an offset, and each advance moves these on
 * by one frame.
 */
#include "platform/path.h"

#include <array>
#include <utility>

namespace vantle {
namespace {

/// Straight steps come first, so that of equally short ways the less crooked is taken.
constexpr std::array<std::pair<int, int>, 8> steps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr int nowhere = -1;

} // namespace

path_grid::path_grid(int columns, int rows, double cell_size)
    : columns_(columns), rows_(rows), cell_size_(cell_size),
      blocked_(static_cast<std::size_t>(columns) * rows) {}

void path_grid::clear() {
    std::ranges::fill(blocked_, 0);
}

void path_grid::block(const rect& area) {
    // The tolerance keeps an area that only touches a cell's edge from blocking it: with cells of
    // 20, an area from 20 to 40 blocks column 1 alone. Clamping drops whatever lies off the grid.
    const int left = std::max(floored((area.left + tolerance) / cell_size_), 0);
    const int right = std::min(floored((area.right - tolerance) / cell_size_), columns_ - 1);
    const int top = std::max(floored((area.top + tolerance) / cell_size_), 0);
    const int bottom = std::min(floored((area.bottom - tolerance) / cell_size_), rows_ - 1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) blocked_[row * columns_ + column] = 1;
}

bool path_grid::is_free(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ &&
           !blocked_[row * columns_ + column];
}

bool path_grid::is_blocked(point at) const {
    return !is_free(floored(at.x / cell_size_), floored(at.y / cell_size_));
}

int path_grid::cell_at(point at) const {
    return floored(at.y / cell_size_) * columns_ + floored(at.x / cell_size_);
}

std::optional<polyline> path_grid::find_path(point from, point to) const {
    // Also guards the indexing below, since a point off the grid counts as blocked.
    if (is_blocked(from) || is_blocked(to)) return std::nullopt;
    const int start = cell_at(from);
    const int goal = cell_at(to);

    // Flooding from the goal leaves every cell pointing one step toward it.
    std::vector<int> toward_goal(blocked_.size(), nowhere);
    std::vector<int> queue{goal};
    // The goal points to itself, which marks it as visited. If the start shares its cell, the
    // flood never runs and the way is just the two ends.
    toward_goal[goal] = goal;
    // First in, first out, so the first link to reach a cell lies on a way with the fewest steps,
    // a diagonal counting as one; the flood can stop once the start is reached.
    for (std::size_t next = 0; next < queue.size() && toward_goal[start] == nowhere; ++next) {
        const int cell = queue[next];
        const int column = cell % columns_;
        const int row = cell / columns_;
        for (const auto& [across, down] : steps) {
            const int neighbour = cell + down * columns_ + across;
            if (!is_free(column + across, row + down) || toward_goal[neighbour] != nowhere)
                continue;
            // A diagonal needs both cells beside it free; for a straight step this repeats checks
            // already passed.
            if (!is_free(column + across, row) || !is_free(column, row + down)) continue;
            toward_goal[neighbour] = cell;
            queue.push_back(neighbour);
        }
    }
    if (toward_goal[start] == nowhere) return std::nullopt;

    polyline way{from};
    // Starts one cell after the start and stops before the goal, because the exact end points
    // stand in for those two centres.
    for (int cell = toward_goal[start]; cell != goal; cell = toward_goal[cell]) {
        const int row = cell / columns_;
        way.push_back(point{cell % columns_ + 0.5, row + 0.5} * cell_size_);
    }
    way.push_back(to);
    return way;
}

polyline smoothed(const polyline& way) {
    if (way.size() < 3) return way;
    constexpr int pieces = 4;
    polyline curve{way.front()};
    // Each corner becomes an arc between the middles of its two legs.
    for (std::size_t i = 1; i + 1 < way.size(); ++i) {
        const point enter = eased(way[i - 1], way[i], 0.5);
        const point leave = eased(way[i], way[i + 1], 0.5);
        // Later corners skip piece 0, which would repeat the point where the previous arc ended.
        for (int piece = i == 1 ? 0 : 1; piece <= pieces; ++piece) {
            const double t = static_cast<double>(piece) / pieces;
            curve.push_back(eased(eased(enter, way[i], t), eased(way[i], leave, t), t));
        }
    }
    curve.push_back(way.back());
    return curve;
}

void path_walk::start(polyline way, point from, double pixels_a_frame) {
    way_ = std::move(way);
    const auto is_elsewhere = [this](point p) { return distance(p, way_.front()) > 0.01; };
    // An empty way, or one whose points all lie within 0.01 of the first, is refused: with no
    // length to use up, the loop in advance might never end.
    if (std::ranges::none_of(way_, is_elsewhere)) return stop();
    offset_ = from - way_.front();
    speed = pixels_a_frame;
    leg_ = 0;
    along_leg_ = 0;
}

point path_walk::advance() {
    // A negative speed counts as standing still. The walk must be active, as the legs are read
    // unchecked.
    along_leg_ += std::max(speed, 0.0);
    for (;;) {
        const double length = distance(way_[leg_], way_[leg_ + 1]);
        // Strictly less, so a leg of zero length is passed over and never divided by.
        if (along_leg_ < length)
            return offset_ + eased(way_[leg_], way_[leg_ + 1], along_leg_ / length);
        along_leg_ -= length;
        if (++leg_ + 1 == way_.size()) {
            leg_ = 0;
            // Shifts the next copy to begin where this one ended. On a way from 0 to 10 at speed
            // 4, the third step reaches 12, leaves 2 over and gives 10 + 2.
            offset_ += way_.back() - way_.front();
        }
    }
}

} // namespace vantle
