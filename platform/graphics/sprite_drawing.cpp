/*
 * Turns requests for sprites, parts of sprites and surfaces into stamps, and holds the one pen
 * that the drawing calls share. Sprite pictures are stored without their clear margins, so each
 * anchor is corrected by the picture's corner. A `surface_target` redirects the pen for as long as
 * it lives, then puts back the former target and origin.
 */
#include "platform/draw.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/swarm_stamps.h"
#include "platform/sprite.h"

#include <array>
#include <utility>

namespace vantle {

using detail::pen;

detail::pen_state detail::pen;

double draw_alpha() {
    return pen.alpha;
}

void set_draw_alpha(double alpha) {
    pen.alpha = alpha;
}

void set_blend_mode(blend_mode mode) {
    pen.mode = mode;
}

void draw_sprite(sprite_id sprite, double image, point at, const sprite_style& style) {
    if (!pen.target) return;
    const detail::picture& shown = detail::picture_of(sprite, image);
    // With the origin at (8, 8) and a margin of (3, 2) cut away, the anchor in the trimmed art is
    // (5, 6).
    const detail::stamp whole{.art = shown.art,
                              .anchor = info(sprite).origin - shown.corner,
                              .is_opaque = shown.is_opaque};
    // The swarm path is tried only for art without translucent pixels; when it returns false, the
    // ordinary stamp does the work.
    if (shown.is_translucent || !draw_swarm_stamp(whole, at, style)) draw_stamp(whole, at, style);
}

void draw_sprite(sprite_id sprite, double image, point at) {
    // The pen's alpha enters here; a caller that passes a style must put it in the style itself.
    draw_sprite(sprite, image, at, {.alpha = pen.alpha});
}

void draw_sprite_part(sprite_id sprite, double image, const rect& part, point at,
                      const sprite_style& style) {
    if (!pen.target) return;
    const detail::picture& shown = detail::picture_of(sprite, image);
    // The part is given in the whole image's coordinates, so it moves into those of the trimmed
    // art before it is clipped.
    const rect wanted = part.moved(-shown.corner);
    const int left = std::max(rounded(wanted.left), 0);
    const int top = std::max(rounded(wanted.top), 0);
    detail::draw_stamp({.art = shown.art,
                        .left = left,
                        .top = top,
                        .width = std::min(rounded(wanted.right), shown.art.width) - left,
                        .height = std::min(rounded(wanted.bottom), shown.art.height) - top,
                        .anchor = {rounded(wanted.left) - left, rounded(wanted.top) - top}},
                       at, style);
}

void draw_outline(sprite_id sprite, double image, point at, const sprite_style& style, colour fill,
                  outline_shape shape, double reach) {
    if (!pen.target) return;
    constexpr std::array<point, 4> diagonal{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    constexpr std::array<point, 4> straight{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    // Four flat copies, each shifted by `reach`. The sprite itself is not drawn, so the caller
    // lays it on top afterwards, as `draw_frozen` does.
    for (const point offset : shape == outline_shape::diagonal ? diagonal : straight)
        draw_sprite(sprite, image, at + offset * reach, style.as_silhouette(fill));
}

void draw_frozen(sprite_id sprite, double image, point at, const sprite_style& style,
                 colour outline) {
    draw_outline(sprite, image, at, style, outline);
    draw_sprite(sprite, image, at, style.as_grey());
}

// If no pixels are wanted, the target stays null unless `always` is asked for. The origin becomes
// zero, so drawing uses the surface's own coordinates. Nested ones must end in reverse order to
// restore the right target; alpha and blend mode are not kept.
surface_target::surface_target(surface& target, when draws)
    : former_target_(
          std::exchange(pen.target, pen.target || draws == when::always ? &target : nullptr)),
      former_origin_(std::exchange(pen.origin, {})) {}

surface_target::~surface_target() {
    pen.target = former_target_;
    pen.origin = former_origin_;
}

void clear_target(colour fill, double alpha) {
    if (!pen.target) return;
    // Full weight is 256, which would be shifted out of the top byte and leave alpha 0, hence the
    // limit of 255. The fill replaces pixels and their alpha instead of blending.
    const pixel opacity = std::min(detail::weight_of(alpha), 255U) << 24;
    std::ranges::fill(pen.target->pixels, static_cast<pixel>(fill) | opacity);
}

void draw_surface(const surface& picture, point at, const sprite_style& style) {
    detail::draw_stamp({.art = picture}, at, style);
}

} // namespace vantle
