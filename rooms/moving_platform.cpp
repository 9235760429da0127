#include "rooms/moving_platform.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "player/player_hook.h"

namespace vantle {
namespace {

// The countdown moves the platform while it reads 11 to 2: ten strides make one cell.
constexpr int step_countdown = 11;
constexpr double stride_length = 2;

constexpr int probes_frame = 2;
constexpr int markers_frame = 3;
constexpr int markers_depth = 1;
constexpr int first_carrying_room_frame = 60;

/// Where a passenger may be, and the angle of a hero who clings there.
struct berth {
    point offset;
    double angle;
};
constexpr berth berths[] = {{{0, -15}, 0}, {{0, 15}, 180}, {{-15, 0}, 90}, {{15, 0}, 270}};

} // namespace

void moving_platform::on_create() {
    solid::on_create();
    dir = pick({side::down, side::up});
}

void moving_platform::on_frame() {
    auto* hero = first<player>();
    if (!hero) return;
    if (hero->timer[turn_pulse] == 1) timer[step_timer] = step_countdown;
    // Holding back the hero's rest makes everything keyed to it wait for the platform to arrive.
    if (timer[step_timer] > 0) --hero->idle_time;

    count_up(time, markers_frame + 1);
    if (time == probes_frame) send_probes();
    if (time >= markers_frame) keep_corner_markers();
    if (moving()) move_by(stride());
}

void moving_platform::on_frame_end() {
    if (game().room_time < first_carrying_room_frame) return;
    if (moving()) {
        carry_hero();
        carry_one_enemy();
    }
    turn_at(side::up);
    turn_at(side::down);
}

void moving_platform::on_draw() {
    draw_self();
}

point moving_platform::stride() const {
    return {0, stride_length * step_y(dir)};
}

void moving_platform::send_probes() {
    for (const side end : {side::down, side::up})
        create<mov_endpoint>({x, y + step_y(end) * cell_size * yscale}, depth).dir = end;
}

void moving_platform::keep_corner_markers() {
    const auto corners = corner_cells();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (time == markers_frame) edges[i] = create<solid_edges>(corners[i], markers_depth);
        if (edges[i]) edges[i]->move_to(corners[i]);
    }
}

void moving_platform::carry_hero() {
    auto* hero = first<player>();
    if (!hero) return;
    for (const berth& each : berths) {
        if (hero->angle != each.angle || !overlaps(*hero, each.offset)) continue;
        hero->move_by(stride());
        // The landing is not quite over, and its contact would pull the hero back.
        if (auto* contact = hero->overlapping<player_hook>()) contact->move_by(stride());
    }
}

void moving_platform::carry_one_enemy() {
    for (const berth& each : berths) {
        if (auto* passenger = overlapping<enemy>(each.offset)) {
            passenger->move_by(stride());
            return;
        }
    }
}

/// The probe fills the last free cell, so looking a cell and a pixel ahead finds it when two free
/// cells are left.
void moving_platform::turn_at(side end) {
    if (dir != end) return;
    const auto* probe = overlapping<mov_endpoint>({0, step_y(end) * (cell_size + 1)});
    if (probe && probe->dir == end) dir = opposite(end);
}

void mov_endpoint::on_create() {
    sprite = spr_cell;
    visible = false;
}

void mov_endpoint::on_frame() {
    const point next_cell{0, step_y(dir) * cell_size};
    if (!overlapping<solid>(next_cell)) move_by(next_cell);
}

} // namespace vantle
