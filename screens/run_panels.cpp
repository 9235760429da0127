/*
 * Draws the strip of collected upgrades and the panel of shard counts, which slide into view while
 * the map or the pause menu is open. Their positions live in the game's state and ease toward a
 * shown or a hidden place each frame, so closing the menu midway turns them back from where they
 * are. Both need a hero in the room to be drawn.
 */
#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "screens/overlay_steps.h"
#include "screens/pause_menu.h"
#include "screens/text_place.h"
#include "screens/upgrade_icon.h"

#include <array>
#include <string>

namespace vantle {
namespace {

constexpr double slide_rate = 0.2;
/// Far enough left for the counts to clear the big map and the pause menu.
constexpr double shard_panel_x = 100;

// Points at the two counters of one shard kind, so a single function can draw all four rows.
struct shard_row {
    int lifetime_progress::*waiting;
    int lifetime_progress::*collected;
    int highest_level;
};

/// Top to bottom, which is also the order of the icons.
constexpr std::array<shard_row, 4> shard_rows{{
    {&lifetime_progress::hp_shards, &lifetime_progress::hp_shards_collected, 6},
    {&lifetime_progress::jump_shards, &lifetime_progress::jump_shards_collected, 2},
    {&lifetime_progress::knifes_shards, &lifetime_progress::knifes_shards_collected, 2},
    {&lifetime_progress::slow_shards, &lifetime_progress::slow_shards_collected, 2},
}};

void draw_shard_row(const shard_row& row, int icon, point at) {
    const lifetime_progress& progress = game();
    // Whole-number division drops the shards that do not yet fill a bonus: at three per bonus, 7
    // collected make level 2. That is shown as MAX for the jump row, whose highest level is 2, but
    // as 2 for the health row. shards_per_bonus must not be zero.
    const int level = progress.*row.collected / progress.shards_per_bonus;
    draw_sprite(spr_meta_upgrade_ico, icon, at);
    text_place{font_upgrade, at + point{32, 0}}.draw(std::to_string(progress.*row.waiting) +
                                                     " / 3");
    text_place{font_hud, at + point{0, 10}}.draw(
        "LVL. " + (level >= row.highest_level ? "MAX" : std::to_string(level)));
}

} // namespace

void draw_upgrade_strip() {
    auto& g = game();
    if (const auto* hero = first<player>()) {
        // Tests for exactly 5, so the icons are not rebuilt throughout a longer rest.
        if (hero->idle_time == 5) rebuild_upgrade_icons();
        int entry = 0;
        for (const int icon : g.upgrades_collected)
            draw_sprite(spr_upgrade_get, icon, {upgrade_strip::x_of(entry++), g.upg_draw_y},
                        {.xscale = 0.5, .yscale = 0.5});
    }
    // Stands outside the check for the hero, so the strip keeps sliding even while there is none.
    // The new height is used from the next frame.
    ease(g.upg_draw_y, map_or_menu_open() ? upgrade_strip::y : 290, slide_rate);
}

void draw_shard_panel() {
    auto& g = game();
    if (!g.any_shard_collected || !exists<player>()) return;

    ease(g.x_shard_draw, map_or_menu_open() ? shard_panel_x : -147, slide_rate);
    draw_sprite(spr_meta_upg_bg, 0, {g.x_shard_draw - 10, 33});
    int place = 0;
    for (const auto& row : shard_rows) {
        // Rows are 40 pixels apart, at 55, 95, 135 and 175. The place also serves as the icon's
        // image number, so reordering shard_rows needs the sprite to match.
        draw_shard_row(row, place, {g.x_shard_draw, 55 + 40 * place});
        ++place;
    }
}

} // namespace vantle
