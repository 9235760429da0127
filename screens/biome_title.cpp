
/*
 * Announces a world's name in its hub room while no enemy has been defeated there. One counter,
 * started once the world is generated, times the sound, the fade in, the first drawing and the
 * fade out. The alpha and the sliding positions live in the game state, so they carry over from
 * frame to frame.
 */
#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

namespace vantle {
namespace {

constexpr int shown_after = 120;
constexpr int fades_from = 350;

void draw_banner(biome_title_state& title) {
    const double alpha = title.presa_abatida_rec_alpha;
    // The shade stays 0.1 fainter than the banner, so it peaks at 0.65 and is gone before the
    // banner is.
    if (alpha > 0.1) fill_rect(whole_room, black, alpha - 0.1);
    ease(title.bg_xscale, 1, 0.08);
    draw_sprite(spr_biome_name_bg, 0, {240, 117}, {.xscale = title.bg_xscale, .alpha = alpha});
}

void draw_meeting_names(biome_title_state& title, std::string_view name) {
    const point goal = places::biome_name.at;
    ease(title.presa_abatida_x_left, goal.x, 0.04);
    ease(title.presa_abatida_x_right, goal.x, 0.04);
    ease(title.presa_abatida_y_up, goal.y, 0.05);
    ease(title.presa_abatida_y_down, goal.y, 0.05);

    for (const point at :
         {point{title.presa_abatida_x_left, goal.y}, point{title.presa_abatida_x_right, goal.y},
          point{goal.x, title.presa_abatida_y_up}, point{goal.x, title.presa_abatida_y_down}}) {
        // Rounded, so that copies closing in from both sides end on the same pixel.
        places::biome_name.moved_to({rounded(at.x), rounded(at.y)})
            .draw(name, ink::gold, title.presa_abatida_rec_alpha);
    }
}

} // namespace

void draw_biome_title() {
    auto& g = game();
    if (!g.is_hub_room || g.enemies_defeated_world != 0) return;

    // Until generation ends the counter stands still, which holds back the sound and the banner.
    if (g.world_generated) ++g.time_without_boss;
    if (g.time_without_boss < fades_from)
        ease(g.presa_abatida_rec_alpha, 0.75, 0.009);
    else
        ease(g.presa_abatida_rec_alpha, 0, 0.04);
    if (g.time_without_boss == 5) play_sound(snd_biome_enter);
    // The alpha has been easing since before this point, so the banner appears already partly
    // opaque.
    if (g.time_without_boss <= shown_after) return;

    draw_banner(g);
    // Rows follow world order from 1: world 3 reads the third name.
    draw_meeting_names(g, get_string_coord(text_row::first_world_name + g.world - 1, 1));
}

} // namespace vantle
