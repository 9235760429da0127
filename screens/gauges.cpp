#include "assets.h"
#include "bosses/big_boss.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

#include <array>

namespace vantle {
namespace {

struct bar_layout {
    double left;
    double width;
    double icon_x;
};

/// By world.
constexpr std::array<bar_layout, last_world> bar_layouts{
    {{178, 120, 188}, {178, 130, 188}, {178, 130, 178}, {158, 165, 168}}};

constexpr int pip_spacing = 14;
constexpr int first_fill_image = 0;
constexpr int first_frame_image = 3;
constexpr int frames_a_pip = 9;
/// Until this moment of the room the bar shows its opening fill instead of the hit points.
constexpr int opening_ends = 450;

void draw_backing(int world, double y) {
    if (world < 1 || world > last_world) return;
    const auto& layout = bar_layouts[world - 1];
    draw_sprite(spr_boss_hp_bg, 0, {layout.left, y - 1},
                {.xscale = layout.width / info(spr_boss_hp_bg).width});
    draw_sprite(spr_boss_ico, world - 1, {layout.icon_x, y + 7});
}

void draw_pips(const big_boss& boss, int pips, int first_image, double y) {
    for (int pip = 0; pip < pips; ++pip) {
        const int part = pip == 0 ? 0 : pip < boss.maxhp - 1 ? 1 : 2;
        draw_sprite(spr_boss_hp, first_image + part, {boss.starthpdraw + pip_spacing * pip, y});
    }
}

void count_opening_fill(boss_bar_state& bar, int pips) {
    if (bar.intro_hp >= pips * 60) return;
    if (++bar.intro_hp % frames_a_pip == 0) count_up(bar.intro_show_hp, pips);
}

} // namespace

void draw_boss_bar() {
    auto& g = game();
    const auto* boss = first<big_boss>();
    if (!boss || !g.draw_hud || g.room_time <= 150) return;

    ease(g.intro_y, 25, 0.1);
    // The ease only creeps up on its target; rounding keeps the name inside the view.
    const double y = rounded(g.intro_y);
    draw_backing(g.world, y);
    draw_pips(*boss, boss->maxhp, first_frame_image, y);
    count_opening_fill(g, boss->maxhp);
    // A later run can meet a smaller boss than the one that the fill was counted for.
    const int opening_pips = std::min(g.intro_show_hp, boss->maxhp);
    draw_pips(*boss, g.room_time < opening_ends ? opening_pips : boss->hp, first_fill_image, y);
    places::boss_name.moved_to({205, y - 10})
        .draw(get_string_coord(text_row::first_boss_name + g.world - 1, 1));
}

void draw_combo_meter() {
    constexpr int shortest_combo = 3;
    auto& g = game();
    if (g.combo_timer > 300 && g.combo_timer < 360) ease(g.combo_sprite_x, 10, 0.1);
    if (g.combo_timer < 20) ease(g.combo_sprite_x, -130, 0.1);
    if (g.combo_timer <= 0 || g.combo_counter < shortest_combo) return;

    const int image = g.combo_counter - shortest_combo;
    draw_sprite_part(spr_combo_counter, image, {0, 0, g.combo_timer / 3, 85},
                     {g.combo_sprite_x + 3, 170});
    draw_sprite(spr_combo_counter_bg, image, {g.combo_sprite_x + 48, 207});
}

} // namespace vantle
