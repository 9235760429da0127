#pragma once

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/ids.h"
#include "platform/maths.h"

namespace vantle {

// `on_draw` draws in room coordinates, `on_draw_gui` in screen coordinates. Draw handlers run even
// when nobody wants the pixels, and all these calls then return at once.

inline constexpr int screen_width = 448;
inline constexpr int screen_height = 252;

/// The part of the room that fills the screen.
struct camera_view {
    point position;
    int width = screen_width;
    int height = screen_height;
    double angle = 0;
};
camera_view& camera();

/// The opacity that plain sprites, shapes and text use unless told otherwise. All handlers share
/// it, and it lasts until it is set again.
double draw_alpha();
void set_draw_alpha(double alpha);

enum class blend_mode { normal, add, subtract };
void set_blend_mode(blend_mode mode);

enum class sprite_look {
    tinted,     ///< Its colours multiplied by the tint.
    silhouette, ///< Its shape filled with the tint.
    grey,       ///< Black and white.
};

struct sprite_style {
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    colour tint = white;
    double alpha = 1;
    sprite_look look = sprite_look::tinted;

    sprite_style with_alpha(double opacity) const {
        return {xscale, yscale, angle, tint, opacity, look};
    }
    sprite_style as_silhouette(colour fill) const {
        return {xscale, yscale, angle, fill, alpha, sprite_look::silhouette};
    }
    sprite_style as_grey() const { return {xscale, yscale, angle, tint, alpha, sprite_look::grey}; }
};

/// The image number is taken modulo the sprite's count. `sprite_id::none` draws nothing.
void draw_sprite(sprite_id sprite, double image, point at, const sprite_style& style);
/// Unscaled, upright and at the shared opacity.
void draw_sprite(sprite_id sprite, double image, point at);
/// Only `part` of the image, with that part's top-left corner at `at`.
void draw_sprite_part(sprite_id sprite, double image, const rect& part, point at,
                      const sprite_style& style = {.alpha = draw_alpha()});

enum class outline_shape { diagonal, straight };

/// Four silhouettes of `fill`, `reach` pixels off; draw the sprite itself over them.
void draw_outline(sprite_id sprite, double image, point at, const sprite_style& style, colour fill,
                  outline_shape shape = outline_shape::diagonal, double reach = 1);

/// The look of a thing stopped in time: an outline round a black-and-white copy.
void draw_frozen(sprite_id sprite, double image, point at, const sprite_style& style,
                 colour outline = rgb(255, 255, 0));

void fill_rect(const rect& area, colour fill, double alpha = draw_alpha());
void outline_rect(const rect& area, colour ink, double alpha = draw_alpha());
void fill_circle(point centre, double radius, colour fill, double alpha = draw_alpha());
void outline_circle(point centre, double radius, colour ink, double alpha = draw_alpha());
/// Shaded from `inner` at the centre to `outer` at the rim.
void fill_ellipse(const rect& bounds, colour inner, colour outer, double alpha = draw_alpha());
void draw_line(point from, point to, colour ink, double width = 1, double alpha = draw_alpha());

/// An off-screen picture, transparent at first.
using surface = bitmap;

/// While one lives, all drawing goes into its surface, whose top-left corner is (0, 0).
class surface_target {
public:
    /// `always` draws even outside a frame that wants pixels, as tools need to.
    enum class when { with_the_frame, always };

    explicit surface_target(surface& target, when draws = when::with_the_frame);
    ~surface_target();
    surface_target(const surface_target&) = delete;
    surface_target& operator=(const surface_target&) = delete;

private:
    bitmap* former_target_;
    point former_origin_;
};

/// Replaces every pixel of what is being drawn into.
void clear_target(colour fill, double alpha = 1);
void draw_surface(const surface& picture, point at, const sprite_style& style = {});
/// What has been drawn of the room in this frame, for a GUI handler that wants to show it anew.
const surface& room_surface();

} // namespace vantle
