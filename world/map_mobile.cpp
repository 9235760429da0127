#include "world/map_mobile.h"

#include "assets.h"
#include "core/game_system.h"
#include "enemies/enemy_parent.h"
#include "player/player.h"
#include "player/touch_stick.h"
#include "world/map_grid.h"

namespace vantle {
namespace {

// A finger holds the countdown at its start, so the map flips two frames after the finger lifts.
constexpr int press_start = 10;
constexpr int press_flip = 8;

} // namespace

void map_mobile::on_create() {
    sprite = spr_map_mobile;
    alpha = 0.8;
    depth = -14999;
    image_speed = 0;
    move_to(map_centre);
}

void map_mobile::on_frame() {
    auto& g = game();
    image_speed = tut_timer > 15 || g.map_toggle ? 1 : 0;
    visible = exists<player>() && g.world > 0 && g.world_generated;

    if (auto* finger = touch_held(0) ? overlapping<swipe_1>() : nullptr) {
        refresh_press = press_start;
        finger->move_to({room_width / 2, room_height / 2});
    }
    if (refresh_press == press_flip && visible && g.gamestate == game_state::playing &&
        g.room_time > 150 && !exists<enemy_parent>())
        g.map_toggle = !g.map_toggle;
    if (refresh_press > 1) --refresh_press;
}

void map_mobile::on_draw() {
    // The frame goes with the small map, which the final fade and a death take away.
    const auto& g = game();
    if (!g.draw_hud || g.dead_time > 0) return;
    draw_self();
}

} // namespace vantle
