/*
 * Draws small enlarged stamps from a cache of solid runs instead of sampling them each time. The
 * first draw of a pose renders it with `draw_stamp` into a scratch bitmap and splits that into
 * runs; later draws only clip and fill them, placed on whole pixels. The cache goes by the address
 * of the art, so it must be emptied before that art is freed or moved.
 */
#include "platform/graphics/swarm_stamps.h"

#include <map>
#include <tuple>

namespace vantle::detail {

namespace {

constexpr int largest_side = 32;

/// Relative to the drawing position.
struct run {
    int row;
    int left;
    int right;
    pixel fill;
};

std::map<std::tuple<const bitmap*, int, int>, std::vector<run>> poses; // By art, scale and angle.

// Alpha, tint, look and mode are not part of the cache key, so each may have just one value here.
bool is_fixed_pose(const stamp& source, const sprite_style& style) {
    return (style.xscale == 2 || style.xscale == 3) && style.yscale == style.xscale &&
           style.alpha == 1 && style.tint == white && style.look == sprite_look::tinted &&
           pen.mode == blend_mode::normal && std::fmod(style.angle, 45) == 0 &&
           std::max(source.width, source.height) <= largest_side;
}

std::vector<run> runs_of(const stamp& source, const sprite_style& style) {
    const point furthest{std::max(source.anchor.x, source.width - source.anchor.x),
                         std::max(source.anchor.y, source.height - source.anchor.y)};
    // The distance to the furthest corner bounds the stamp at any angle. A 16 by 16 stamp anchored
    // in its middle gives 22 + 2 at scale 2, so a bitmap of 48 by 48.
    const int reach = floored(distance(point{}, furthest) * style.xscale) + 2;
    bitmap posed{2 * reach, 2 * reach};
    {
        const surface_target target{posed};
        draw_stamp(source, {reach, reach}, style);
    }
    std::vector<run> runs;
    for (int y = 0; y < posed.height; ++y) {
        const pixel* row = posed.row(y);
        for (int left = 0, right = 0; left < posed.width; left = right) {
            while (right < posed.width && row[right] == row[left]) ++right;
            if (row[left] != 0) runs.push_back({y - reach, left - reach, right - reach, row[left]});
        }
    }
    return runs;
}

} // namespace

bool draw_swarm_stamp(const stamp& source, point at, const sprite_style& style) {
    constexpr double far_off = 1e4;
    if (!is_fixed_pose(source, style) || !(std::abs(at.x) + std::abs(at.y) < far_off)) return false;
    const auto [pose, is_new] =
        poses.try_emplace({&source.art, rounded(style.xscale), rounded(normal_angle(style.angle))});
    if (is_new) pose->second = runs_of(source, style);

    bitmap& target = *pen.target;
    const int x = rounded(at.x - pen.origin.x);
    const int y = rounded(at.y - pen.origin.y);
    for (const run& each : pose->second) {
        const int row = y + each.row;
        if (row < 0) continue;
        // Runs are stored from top to bottom, so none of the rest can be visible.
        if (row >= target.height) break;
        const int left = std::max(x + each.left, 0);
        const int right = std::min(x + each.right, target.width);
        if (left < right) std::fill(target.row(row) + left, target.row(row) + right, each.fill);
    }
    return true;
}

void forget_swarm_stamps() {
    poses.clear();
}

} // namespace vantle::detail
