/*
 * Draws an upgrade offer, the text panel that opens when the hero touches it, and the animation of
 * a caught one. The offer's own draw does the timing: while the hero overlaps it, frames are
 * counted, text is typed and the panel's edges ease apart, and on parting the counts go back to
 * zero. A separate renderer reads those fields through its creator and paints the panel without
 * changing them.
 */
#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/player.h"
#include "upgrades/upgrade_get.h"

namespace vantle {
namespace {

constexpr colour gold = rgb(255, 213, 65);
constexpr colour curse_name_ink = rgb(188, 74, 155);
constexpr colour curse_text_ink = rgb(223, 62, 35);
constexpr colour box_rim = rgb(36, 34, 52);
constexpr colour box_fill = rgb(18, 18, 35);

constexpr int new_mark_row = 7;
constexpr double open_box_left = 120;
constexpr double open_box_right = 355;

text_style centred(colour ink, double wrap_width) {
    return {.font = font_upgrade,
            .ink = ink,
            .across = halign::centre,
            .wrap_width = wrap_width,
            .line_spacing = 12,
            .alpha = 1};
}

} // namespace

void upgrade_get::on_draw() {
    draw_new_mark();
    if (const auto* hero = overlapping<player>())
        open_box(*hero);
    else
        close_box();
    draw_self();
}

void upgrade_get::draw_new_mark() const {
    // In the first runs everything is new, and under a ceiling the word would be upside down.
    if (!is_new || game().runs <= 1 || angle == 180) return;
    auto lettering = centred(white, 100);
    lettering.angle = angle;
    draw_text(get_string_coord(new_mark_row, 1), position() + along(angle + 90, 30), lettering);
}

void upgrade_get::open_box(const player& hero) {
    if (hero.idle_time > 30) text_timer += 2;
    // The count grows only while the hero stays in touch, because close_box zeroes it; until it
    // passes the limit both edges are held at the centre.
    const bool open = ++player_col > frames_to_open;
    ease(x_left_stretch, open ? open_box_left : box_centre, 0.1);
    ease(x_right_stretch, open ? open_box_right : box_centre, 0.1);
    if (open) draw_glow();
}

void upgrade_get::close_box() {
    ease(x_left_stretch, box_centre + 1, 0.3);
    ease(x_right_stretch, box_centre, 0.3);
    player_col = 0;
    text_timer = 0;
}

/// Four gold copies of the icon's frame turn about the offer, upright whichever way it lies.
void upgrade_get::draw_glow() {
    const point reach = along(bg_dir, 3);
    // At a bg_dir of 45 the copies sit about 2.1 pixels off on both axes; at 0 they meet in pairs
    // 3 pixels to the left and right.
    for (const int across : {1, -1})
        for (const int down : {1, -1})
            draw_sprite(spr_upgrade_empty, image, {x + across * reach.x, y + down * reach.y},
                        {.tint = gold, .alpha = 0.51});
    ++bg_dir;
}

void upgade_text_render::on_draw() {
    const auto* hero = first<player>();
    const auto* offer = creator.get();
    if (!hero || !offer || !offer->desc_line) return;
    const auto typed = first_characters(get_string_coord(*offer->desc_line, 2), offer->text_timer);
    const bool open = offer->player_col > upgrade_get::frames_to_open && offer->xscale > 0.8;
    // A hero that stirs hides the panel, but text_timer is kept while it still touches the offer.
    // Once idle_time passes 15 the panel is back with the text typed so far, and typing goes on
    // past 30.
    if (!open || hero->idle_time <= 15 || typed.empty()) return;

    draw_sprite(spr_upgrade_text_header, 0, {240, 183},
                {.xscale = 0.5, .yscale = 0.5, .alpha = 0.9});
    fill_rect({offer->x_left_stretch - 1, 189, offer->x_right_stretch + 1, 241}, box_rim, 0.75);
    fill_rect({offer->x_left_stretch, 190, offer->x_right_stretch, 240}, box_fill, 0.75);

    constexpr double text_width = 220;
    // The image can be fractional: 61.9 floors to 61, an upgrade, and 62.4 to 62, a curse.
    const bool curse = is_curse_icon(floored(offer->image));
    draw_text(get_string_coord(*offer->desc_line, 1), {240, 175},
              centred(curse ? curse_name_ink : gold, text_width));
    draw_text(typed, {240, 195}, centred(curse ? curse_text_ink : white, text_width));
}

void upgrade_caught::on_create() {
    sprite = spr_upgrade_caught;
}

void upgrade_caught::on_frame() {
    constexpr int last_rising_image = 7;
    if (image <= last_rising_image) return;
    // Past image 7 only the width grows, by 0.1 a frame; the height stays as it was.
    image_speed = 1.1;
    xscale += 0.1;
}

void upgrade_caught::on_animation_end() {
    destroy();
}

} // namespace vantle
