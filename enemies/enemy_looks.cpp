/*
 * Tests the combo for the kill to come, and draws an instance's current picture as frozen or
 * flashing in the style the caller passes.
 */
#include "enemies/enemy_looks.h"

#include "core/game_system.h"
#include "enemies/enemy.h"

namespace vantle {

bool next_kill_drops_health() {
    // Adds one because extend_combo raises the counter before drop_health reads it.
    return game().runs > 0 && combo_earns_health(game().combo_counter + 1);
}

void draw_frozen_part(const instance& part, const sprite_style& style, bool outlined) {
    if (outlined)
        draw_frozen(part.sprite, part.image, part.position(), style.with_alpha(1));
    else
        draw_sprite(part.sprite, part.image, part.position(), style.as_grey());
}

void draw_warning_flash(const instance& part, point at, const sprite_style& style) {
    constexpr colour flash_colour = rgb(255, 213, 65);
    draw_sprite(part.sprite, part.image, at, style.as_silhouette(flash_colour).with_alpha(0.9));
}

} // namespace vantle
