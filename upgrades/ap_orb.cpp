/*
 * Runs a pickup that flies out, can be caught and then adds to slow_cooldown. Each frame deals
 * with fading and turns first, then flight and the magnet, and tests for a catch after that. A
 * catch sets touched, which prevents a second reward and starts the stretching that ends in
 * destroy.
 */
#include "upgrades/ap_orb.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "screens/hud_hp.h"
#include "upgrades/moon_stone_part.h"

namespace vantle {
namespace {

constexpr double launch_speed = 5;
constexpr int charge_per_size = 2;
constexpr int motes_per_catch = 4;
constexpr colour teal = rgb(32, 214, 199);

} // namespace

void ap_orb::on_create() {
    pickup::on_create();
    size = pick({small, small, small, big, big});
    fit_sprite();
    timer[launch_timer] = random_int(3, 8);
}

void ap_orb::on_frame() {
    // on_create has drawn a size without looking at created_by, so it is overruled here, before
    // any charge is given.
    if (created_by == orb_source::big_boss) size = big;
    freeze_in_bubble();
    ++time;
    if (fading()) fade_away();
    flicker_on_last_turn();
    count_turn();
    fly(launch_speed);

    const auto* hero = first<player>();
    if (hero) follow_magnet(*hero);
    if (!touched && being_caught()) give_charge();
    if (touched) stretch_away();
    if (hero) follow_vortex(*hero);
    fit_sprite();
}

void ap_orb::fade_away() {
    xscale += 0.3;
    yscale -= 0.1;
    if (at_least(xscale, 3)) destroy();
}

void ap_orb::give_charge() {
    auto& g = game();
    touched = true;
    // A small orb adds 2 and a big one 4; under the curse the size no longer counts.
    g.slow_cooldown += g.curse_alt_chronosphere ? g.charge_per_bubble : size * charge_per_size;

    stop_sound(snd_ap_charge);
    set_sound_gain(snd_ap_charge, 0.8 * g.sfx_volume);
    play_sound(snd_ap_charge, random_real(1.5, 1.8) - size / 2.0);
    for (int i = 0; i < motes_per_catch; ++i) make_mote(position());
}

void ap_orb::stretch_away() {
    if (auto* hero = first<player>()) hero->flash(teal);
    hud_show_charge_caught();
    xscale += 1;
    yscale -= 0.2;
    if (is_below(yscale, 0)) destroy();
}

void ap_orb::fit_sprite() {
    sprite = size == big ? spr_ap_orb_big : spr_ap_orb;
}

void ap_orb::on_draw() {
    draw_self();
    if (slow) draw_frozen(sprite, image, position(), style());
}

void orb_dir_target::on_frame() {
    // A probe that meets no block goes on its 21st frame.
    if (++time > 20 || at_point<parent_solid>(position())) destroy();
}

} // namespace vantle
