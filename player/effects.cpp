/*
 * Small passing visuals for jumps, throws, catches and arrivals, plus a landing marker. Once
 * created, an object here runs itself: it fades, shrinks, counts frames or waits for its
 * animation's end, then destroys itself, so whoever creates it need not clean up.
 */
#include "player/effects.h"

#include "assets.h"
#include "player/death.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "player/turns.h"

namespace vantle {

void jump::on_create() {
    sprite = spr_jump;
    alpha = 0.7;
}

void jump::on_frame() {
    if (exists<player>()) image_speed = time_is_running() ? 1 : 0.1;
}

void spin_ghost::on_create() {
    sprite = spr_player_spin_no_sword;
    image_speed = 0;
}

void spin_ghost::on_frame() {
    alpha -= 0.1;
    if (at_most(alpha, 0)) destroy();
}

void spin_ghost::on_draw() {
    draw_sprite(sprite, image, position(), style().as_grey());
}

void stomp_area::on_create() {
    sprite = spr_stomp_area;
}

void stomp_area::on_frame() {
    if (++time > 3) destroy();
}

void sword_caught::on_create() {
    sprite = spr_sword_caught;
}

void sword_caught::on_frame() {
    if (const auto* hero = first<player>(); hero && !exists<death_portal>())
        depth = hero->depth - 1;
    angle += rot;
    // While slowmotion exists the animation stands still, so its end, which destroys the flash,
    // waits too; the turning goes on.
    image_speed = exists<slowmotion>() ? 0 : 1;
}

void sword_throw::on_create() {
    sprite = spr_sword_throw;
    xscale = 3;
    image_speed = 1.7;
    alpha = 0.8;
}

void spin_enter::on_create() {
    sprite = spr_player_spin;
    set_scale(0);
}

void spin_enter::on_frame() {
    // Held at scale 0 through frame 60, it grows from frame 61 and is gone at 85.
    if (++time > 60) set_scale(eased(xscale, 1, 0.1));
    angle += 45;
    if (time == 85) destroy();
}

void scarf::on_create() {
    visible = false;
    xscale = 2;
    alpha = 0.6;
    if (const auto* hero = first<player>()) angle = direction_to(*hero);
}

void scarf::on_frame() {
    ease(yscale, 0, 0.07);
    if (about_equal(yscale, 0)) destroy();
}

} // namespace vantle
