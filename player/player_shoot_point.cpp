/*
 * Lays the points that enemies aim at when the hero is out of sight, and removes the unfit ones in
 * their first frames.
 */
#include "player/player_shoot_point.h"

#include "assets.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {

void player_shoot_point::on_create() {
    mask = spr_player_shoot_point;
    visible = false;
}

void player_shoot_point::on_frame() {
    ++time;
    const auto* hero = first<player>();
    // For three frames a point goes if a solid stands between it and the hero; on the fifth it
    // goes if it lies in one. Later the hero may move away without losing it.
    if (time < 4 && hero && on_line<solid>(position(), hero->position())) destroy();
    if (time == 5 && overlapping<solid>()) destroy();
}

instance* sight_target(instance& hero, point from, bool in_sight) {
    if (in_sight) return &hero;
    return nearest<player_shoot_point>(from);
}

void lay_arrival_aim_points(point hero) {
    for (const side way : {side::right, side::left, side::up, side::down})
        create<player_shoot_point>(hero + offset_toward(way, 50));
}

void lay_aim_points(point hero) {
    constexpr std::array<point, 8> ring{
        {{-1, 0}, {0, 1}, {-1, -1}, {1, 1}, {1, 0}, {-1, 1}, {1, -1}, {0, -1}}};
    // Old points surround the place the hero has left, so they go before the new ring is laid.
    destroy_all<player_shoot_point>();
    // Straight steps put points 25 away, diagonal ones about 35.
    for (const point step : ring) create<player_shoot_point>(hero + step * 25);
}

} // namespace vantle
