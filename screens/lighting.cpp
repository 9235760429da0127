/*
 * Keeps a surface of darkness that is subtracted from the room, with lights painted into it as
 * holes. Lights call circle_of_light during the frame; draw_lighting then lays the surface over
 * the view and fills it with darkness again for the next round. Both use the one surface in the
 * game state, and both put the blend mode back to normal.
 */
#include "screens/lighting.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"

namespace vantle {
namespace {

/// What the unlit room loses of each colour.
constexpr colour darkness = rgb(110, 110, 90);

} // namespace

void circle_of_light(double max_size, double min_size, point centre) {
    // The sizes are diameters and may come in either order. A new radius is drawn on each call,
    // which makes the flicker.
    const double radius =
        random_real(std::min(max_size, min_size), std::max(max_size, min_size)) / 2;
    // The surface is laid at the camera's position, so its own coordinates start there.
    const point on_surface = centre - camera().position;
    const surface_target into{game().light};
    set_blend_mode(blend_mode::subtract);
    fill_ellipse(rect{-radius, -radius, radius, radius}.moved(on_surface), white, black, 1);
    set_blend_mode(blend_mode::normal);
}

void draw_lighting() {
    for (const auto& closing : all<surface_refresher>())
        circle_of_light(2 * closing.radius, 2 * closing.radius, closing.position());

    set_blend_mode(blend_mode::subtract);
    draw_surface(game().light, camera().position);
    set_blend_mode(blend_mode::normal);

    // The refill must follow the drawing, or the holes would be gone before they showed.
    const surface_target into{game().light};
    clear_target(darkness);
}

void surface_refresher::on_frame() {
    // From 1300 in steps of 20, the light lasts 65 frames.
    radius -= 20;
    if (const auto* hero = first<player>()) move_to(hero->position());
    if (radius <= 0) destroy();
}

void light_test::on_create() {
    sprite = spr_light_test;
    visible = false;
}

void light_test::on_frame() {
    constexpr double breath = 0.00008;
    depth = controller_depth - 1;
    time = time < 160 ? time + 1 : 0;
    const bool shrinking = time < 90;
    set_scale(std::clamp(xscale + (shrinking ? -breath : breath), 0.75, 1.3));
    angle += shrinking ? 0.001 : -0.001;
}

} // namespace vantle
