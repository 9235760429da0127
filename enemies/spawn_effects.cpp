/*
 * Runs short-lived helpers around an enemy's arrival; each counts frames, images or fading alpha
 * and destroys itself at the end.
 */
#include "enemies/spawn_effects.h"

#include "assets.h"

namespace vantle {

void enemy_spawn_eff::on_create() {
    sprite = spr_enemy_spawn_eff;
    image_speed = 0;
    angle += pick({0, 45});
    depth = -999;
}

void enemy_spawn_eff::on_timer(int number) {
    if (number == start_timer) image_speed = 1;
}

void enemy_spawn_eff::on_frame() {
    // An image still at 0 in frame 71 means that the timer never set the speed.
    const bool never_started = ++time > 70 && image == 0;
    if (at_least(image, 11) || never_started) destroy();
    // The image can round to 3 for several frames, so the second test keeps the sound from
    // restarting.
    if (rounded(image) == 3 && !is_playing(snd_enemy_surge)) play_sound(snd_enemy_surge);
}

void enemy_spawn_eff::on_animation_end() {
    destroy();
}

void enemy_not_spawn::on_create() {
    sprite = spr_enemy_not_spawn;
    visible = false;
    angle = 45;
}

void enemy_not_spawn::on_frame() {
    if (++time >= 45) destroy();
}

void summon_effect::on_create() {
    sprite = spr_summon_effect;
    target = position();
}

void summon_effect::on_frame() {
    // The step is capped at the distance left, so from 0.4 pixels away it moves 0.4 and does not
    // overshoot.
    move_by(along(direction_to(target), std::min(1.0, distance(position(), target))));
    alpha -= 0.05;
    if (at_most(alpha, 0)) destroy();
}

void summon_effect::on_draw() {
    draw_self();
    draw_line(position(), target, white);
}

} // namespace vantle
