/*
 * Chooses a bullet's sprite from its type and from whose side it is on, then draws the body, a
 * laser's two caps and, while the bullet is frozen, a coloured outline. choose_look() stores the
 * sprite and image that on_draw() reads later. on_draw() works in layers, so whatever it draws
 * last covers what came before.
 */
#include "assets.h"
#include "enemies/bullet.h"

namespace vantle {
namespace {

constexpr colour hostile_outline = rgb(255, 255, 0);
constexpr colour friendly_outline = rgb(0, 0, 255);

struct bullet_look {
    bullet_type type;
    sprite_id plain;
    sprite_id deflected;
};

constexpr bullet_look bullet_looks[] = {
    {bullet_type::pistol, spr_bullet, spr_bullet_deflected},
    {bullet_type::rebound, spr_bullet_bounce, spr_bullet_bounce_deflected},
    {bullet_type::shield, spr_bullet_shield, spr_bullet_shield_deflected},
    {bullet_type::ghost, spr_bullet_ghost, spr_bullet_ghost},
    {bullet_type::sniper2, spr_sniper_bullet, spr_sniper_bullet_deflected},
    {bullet_type::laser_line, spr_laser_line, spr_sniper_bullet_deflected},
    {bullet_type::melee, spr_melee_bullet, spr_melee_bullet},
};

struct laser_caps {
    sprite_id start;
    sprite_id head;
};

constexpr laser_caps sniper_caps{spr_sniper_bullet_start, spr_laser_head};
constexpr laser_caps line_caps{spr_laser_line_start, spr_laser_line_head};
constexpr laser_caps deflected_caps{spr_laser_deflected_start, spr_laser_deflected_head};

constexpr point diagonal_offsets[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr point straight_offsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

const laser_caps& caps_of(const bullet& laser) {
    return laser.type == bullet_type::sniper2 ? sniper_caps : line_caps;
}

// The beam is one sprite stretched along its angle, so an xscale of 3 puts the tip three laser
// units from the position.
point tip_of(const bullet& laser) {
    return laser.position() + along(laser.angle, bullet::laser_unit * laser.xscale);
}

// The caps share the beam's thickness and angle but not its xscale, which would stretch them as
// the beam grows.
sprite_style cap_style(const bullet& laser) {
    return {.yscale = laser.yscale, .angle = laser.angle};
}

/// Four copies a pixel apart, which hide the ordinary caps.
void cover_caps(const bullet& laser, const laser_caps& caps, const sprite_style& style) {
    for (const point offset : diagonal_offsets)
        draw_sprite(caps.start, 0, laser.position() + offset, style);
    for (const point offset : straight_offsets)
        draw_sprite(caps.head, 0, tip_of(laser) + offset, style);
}

} // namespace

void bullet::choose_look() {
    // A laser that the hero has answered dies in its own colour; his answer wears his.
    const bool friendly = is_laser() ? laser_deflected : deflected;
    for (const auto& look : bullet_looks)
        if (look.type == type) sprite = friendly ? look.deflected : look.plain;

    // Image 1 shows while at least two bounces are left: with a max_rebound of 3, counts 0 and 1
    // give image 1 and count 2 gives image 0.
    if (type == bullet_type::rebound) image = wall_rebound_count < max_rebound - 1 ? 1 : 0;
    if (is_melee()) image_speed = 1;
}

void bullet::on_draw() {
    draw_self();
    if (is_laser()) draw_laser_ends();

    // Being frozen comes before being deflected, so a frozen beam gets grey caps of its own kind
    // even after a deflection; only the outline colour then shows the side.
    if (slow && !is_melee()) {
        draw_frozen(sprite, image, position(), style(),
                    deflected || laser_deflected ? friendly_outline : hostile_outline);
        if (is_laser()) cover_caps(*this, caps_of(*this), cap_style(*this).as_grey());
    } else if (is_laser() && laser_deflected) {
        cover_caps(*this, deflected_caps, cap_style(*this));
    }
}

void bullet::draw_laser_ends() const {
    draw_sprite(caps_of(*this).start, 0, position(), cap_style(*this));
    draw_sprite(caps_of(*this).head, 0, tip_of(*this), cap_style(*this));
}

} // namespace vantle
