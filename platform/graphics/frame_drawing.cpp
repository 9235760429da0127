/*
 * Composes a frame: layers and instances are drawn by depth into `room_canvas`, which is then
 * scaled and turned onto `screen`, and the GUI goes on top. The shared pen says where drawing
 * lands, so `draw_frame` points it first at the canvas, then at the screen. Without pixels its
 * target is null, yet the draw and GUI events still run.
 */
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/graphics/filters.h"
#include "platform/graphics/pen.h"
#include "platform/lifecycle.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace vantle {
namespace {

camera_view view;
bitmap room_canvas; // The size of the view.
bitmap screen;

void draw_tiles(const layer& tiles) {
    const sprite_info& set = info(tiles.sprite);
    for (int cell = 0; cell < std::ssize(tiles.tiles); ++cell) {
        if (tiles.tiles[cell] < 0) continue;
        // Cells run row by row: with 10 columns, cell 23 is row 2, column 3, and tiles of 16 by 16
        // put its corner at (48, 32).
        const int row = cell / tiles.columns;
        const point corner{cell % tiles.columns * set.width, row * set.height};
        // A sprite is placed by its origin, so adding it brings the tile's top-left to the corner.
        draw_sprite(tiles.sprite, tiles.tiles[cell], corner + set.origin, {});
    }
}

void draw_layer(const layer& shown) {
    if (shown.columns > 0)
        draw_tiles(shown);
    else
        draw_sprite(shown.sprite, shown.image, info(shown.sprite).origin, {});
    // Time is counted in frames, 90 of them being 1.5 seconds, whatever rate is set. The filter
    // works on the whole canvas, so it also changes what was drawn behind this layer.
    const double seconds = static_cast<double>(frame_number()) / normal_frame_rate;
    detail::apply_filter(room_canvas, shown.filter, seconds);
}

void draw_room(bool with_pixels) {
    const auto layers = with_pixels ? detail::layers_by_depth() : std::vector<layer*>{};
    auto next_layer = layers.begin();
    // Merges two lists that must both run from the greatest depth down. At equal depth the
    // instance comes first and the layer covers it.
    for (instance* each : scene::current().draw_order(with_pixels)) {
        for (; next_layer != layers.end() && (*next_layer)->depth > each->depth; ++next_layer)
            draw_layer(**next_layer);
        // An earlier `on_draw` in this loop may have ended an instance that is still in the list.
        if (each->alive() && each->visible) each->on_draw();
    }
    for (; next_layer != layers.end(); ++next_layer) draw_layer(**next_layer);
}

/// Turns the view by the camera's angle and fits it to the screen.
void project_room() {
    if (view.angle == 0 && room_canvas.width == screen.width &&
        room_canvas.height == screen.height) {
        screen = room_canvas;
        return;
    }
    // A shake tilts the view a little: the upright picture behind fills the corners that it bares.
    constexpr double slight_tilt = 10;
    const sprite_style fitted{.xscale = static_cast<double>(screen.width) / room_canvas.width,
                              .yscale = static_cast<double>(screen.height) / room_canvas.height};
    clear_target(black);
    if (std::abs(angle_difference(view.angle, 0)) < slight_tilt)
        detail::draw_stamp({.art = room_canvas, .is_opaque = true}, {}, fitted);
    if (view.angle == 0) return;
    sprite_style tilted = fitted;
    // When the camera turns one way, the picture turns the other, about the middle of the screen.
    tilted.angle = -view.angle;
    detail::draw_stamp(
        {.art = room_canvas, .anchor = point{room_canvas.width, room_canvas.height} * 0.5},
        point{screen.width, screen.height} * 0.5, tilted);
}

} // namespace

camera_view& camera() {
    return view;
}

const surface& room_surface() {
    return room_canvas;
}

void detail::reset_drawing() {
    view = {};
    pen = {};
    screen = {screen_width, screen_height};
    std::ranges::fill(screen.pixels, opaque);
}

const bitmap& detail::shown_screen() {
    return screen;
}

void detail::draw_frame(bool with_pixels) {
    if (with_pixels) {
        // The canvas is made anew only when the view changes size.
        if (room_canvas.width != view.width || room_canvas.height != view.height)
            room_canvas = {view.width, view.height};
        pen.target = &room_canvas;
        // Whole pixels, so that art does not shift between pixels as the camera glides.
        pen.origin = {rounded(view.position.x), rounded(view.position.y)};
        clear_target(black);
    }
    draw_room(with_pixels);

    if (with_pixels) {
        pen.target = &screen;
        pen.origin = {};
        project_room();
    }
    scene::current().run_gui();
    // Drawing calls made between frames then find no target and do nothing.
    pen.target = nullptr;
}

} // namespace vantle
