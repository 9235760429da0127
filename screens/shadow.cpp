/*
 * Draws shadows by painting a figure's own sprite again in black, slightly shifted. The short form
 * of draw_shadow passes the figure's pose to the long one, which adds the lean from shadow_x.
 */
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr double shadow_alpha = 0.6;
constexpr double lean_toward_x = 220;

} // namespace

double shadow_x(double x) {
    // Shifts by two pixels toward 220: a figure at 300 has its shadow at 298, one at 100 at 102.
    return x - 2 * sign(x - lean_toward_x);
}

void draw_shadow(const instance& figure) {
    draw_shadow(figure.sprite, figure.image, figure.x, figure.y, figure.xscale, figure.yscale,
                figure.angle);
}

void draw_shadow(sprite_id sprite, double image, double x, double y, double xscale, double yscale,
                 double angle, double alpha) {
    // The figure's own alpha scales the shadow's: at 0.5 the shadow is drawn at 0.3, so both fade
    // together.
    draw_sprite(sprite, image, {shadow_x(x), y - 2},
                {xscale, yscale, angle, black, shadow_alpha * alpha});
}

void draw_boss_shadow(const instance& boss, double image, double x, double y) {
    draw_sprite(boss.sprite, image, {x, y - 3},
                {boss.xscale, boss.yscale, boss.angle, black, shadow_alpha});
}

} // namespace vantle
