
/*
 * Full-screen covers drawn over the play: the circle of a final death, the loading screen and the
 * disc that closes the castle hub. Their sizes and positions come from counters in the game state,
 * so a cover animates by being drawn again in each frame.
 */
#include "assets.h"
#include "core/death.h"
#include "core/game_system.h"
#include "core/text.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "player/death.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/overlay_steps.h"
#include "screens/overlays.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

namespace vantle {

// Also clears bullets and enemies from the room, both on a final death and during the first 100
// frames in the castle hub.
void draw_death_circle() {
    const auto& g = game();
    const bool castle_opening = current_room() == room_HUB_HUB && g.room_time < 100;
    if (!death_is_final() && !castle_opening) return;

    // Bullets first: what an exploding enemy lets fly goes in the next frame.
    destroy_all<bullet>();
    destroy_all<enemy>();
    // The circle grows by 7 pixels a frame from the portal: 70 after 10 frames. With no portal, a
    // plain cover hides the room's first 15 frames.
    if (const auto* portal = first<death_portal>())
        fill_circle(portal->position(), g.dead_time * 7, ink::night);
    else if (g.room_time < 15)
        fill_circle(room_centre, 1000, ink::night);
}

bool loading_screen_shown() {
    const auto& g = game();
    return g.is_hub_room && !g.world_generated;
}

void draw_loading_screen() {
    constexpr int frames_an_image = 5;
    auto& g = game();
    if (!loading_screen_shown()) return;

    fill_rect(whole_room, black);
    // Placed from the same eased height as the picture, so the two slide together, 35 pixels
    // apart.
    places::loading.moved_to({240, g.loading_sprite_y - 35})
        .draw(get_string_coord(text_row::loading, 1) + ".");
    ease(g.loading_sprite_y, 120, 0.2);
    const int image = g.this_biome_time / frames_an_image;
    draw_sprite(spr_loading, image, {240, g.loading_sprite_y});
}

void draw_hub_exit_disc() {
    auto& g = game();
    if (current_room() != room_HUB_HUB || g.hub_hub_exit_time <= 0) return;
    // The radius chases the exit clock and is scaled by 8 when drawn, so the disc grows as long as
    // the clock runs.
    ease(g.hub_hub_radius, g.hub_hub_exit_time, 0.6);
    fill_circle({250, 145}, g.hub_hub_radius * 8, black);
}

} // namespace vantle
