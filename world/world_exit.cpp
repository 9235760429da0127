/*
 * Runs the exit portal from its opening to the journey to the next world. `world_exit_spawner`
 * creates it after a delay; from then on `on_frame` advances one clock and calls the steps in a
 * fixed order. Touching it raises `player_is_warping`, which shuts the map and stops the portal
 * from easing open. `transition_time` then drives the swallowing of the hero, and `warp_time` the
 * fading music, the burst and the change of world.
 */
#include "world/world_exit.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/big_boss_death.h"
#include "core/game_system.h"
#include "player/effects.h"
#include "player/mouse.h"
#include "player/player.h"
#include "upgrades/upgrade_get.h"
#include "world/map_player.h"
#include "world/portal_particles.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

constexpr double portal_depth = 155;
/// In front of the dark disc that swallows the castle.
constexpr double touched_depth = -14998;
constexpr double nearly_shut = 0.2;
constexpr double fade_milliseconds = 400;
/// The hum is at full volume within this distance.
constexpr double hum_reach = 25;

constexpr int opening_time = 59;
constexpr int castle_opening_time = 159;

// Has to be called again and again: one call starts the fade, and a later one that finds the gain
// at zero stops the track.
void fade_out(std::optional<sound_id> music) {
    if (!music || !is_playing(*music)) return;
    set_sound_gain(*music, 0, fade_milliseconds);
    if (at_most(sound_gain(*music), 0)) stop_sound(*music);
}

void go_to_next_world() {
    auto& g = game();
    g.last_exit_pos.reset();
    g.this_biome_time = 0;
    g.main_boss_rooms_created = 0;
    // Lets the next world seed a map of its own.
    g.rooms_created = false;
    stop_sound(snd_portal_idle);
    if (g.world == 0) g.tutorial_played = true;
    if (g.world < last_world) go_to_room(hub_room_of(g.world + 1));
}

} // namespace

void world_exit::on_create() {
    sprite = spr_world_exit;
    image_speed = -1;
    angle = tilt;
    depth = portal_depth;
    set_scale(0);
    // The signs mirror the sprite at random, which is why the size tests take the absolute value
    // of `xscale`.
    end_xscale = pick({-1, 1});
    end_yscale = pick({-1, 1});
}

void world_exit::on_frame() {
    const auto& g = game();
    if (g.on_tutorial) destroy();
    // `destroy` does not leave the method, so `alive` is asked before anything else runs. The
    // clock stands still during a boss, its death or an unfinished map.
    if (!alive() || exists<big_boss>() || exists<big_boss_death>() ||
        (g.world > 0 && !g.world_generated))
        return;

    ++time;
    const bool hero_on_portal = overlapping<player>();
    notice_hero(hero_on_portal);
    swallow_hero();
    run_warp();
    visible = std::abs(xscale) > 0.1;
    hum();
    open_and_swell(hero_on_portal);
}

void world_exit::notice_hero(bool on_portal) {
    auto& g = game();
    if (on_portal) {
        touched = true;
        g.player_is_warping = true;
        // Started only from zero, so that standing on the portal does not restart a count under
        // way.
        if (g.hub_hub_exit_time == 0) g.hub_hub_exit_time = 1;
        for (auto& marker : all<map_player>()) {
            marker.time = 0;
            // Without a chosen room `travel_to_chosen_room` does nothing, so the map cannot pull
            // the hero elsewhere during the warp.
            marker.warp_room.reset();
        }
    } else if (touched && transition_time == 0) {
        // A jump that only brushed the rim must not leave the screen dark and the map shut.
        touched = false;
        g.player_is_warping = false;
        g.hub_hub_exit_time = 0;
        depth = portal_depth;
    }
    if (g.hub_hub_exit_time == 0) return;
    depth = touched_depth;
    for (auto& hero : all<player>()) hero.depth = touched_depth - 1;
}

void world_exit::swallow_hero() {
    if (transition_time == 0) return;
    // Once the hero is gone nothing overlaps the portal, but `notice_hero` keeps the warp going
    // because `transition_time` is no longer zero.
    if (++transition_time == 10) destroy_all<player>();
    if (transition_time <= 30) return;
    ease(xscale, 0.01, 0.1);
    ease(yscale, 0.01, 0.1);
}

void world_exit::run_warp() {
    auto& g = game();
    if (warp_time == 5) {
        create<sword_caught>(position(), touched_depth - 1).set_scale(1.5);
        burst_portal(x, y, 0);
    }
    if (warp_time > 0) {
        fade_out(g.music_main);
        fade_out(g.music_low);
    }
    if (warp_time == 1 && !audio_was_played) {
        audio_was_played = true;
        play_sound(snd_portal_out);
    }
    if (warp_time > 70) go_to_next_world();
    // Counted last, so the tests above see the value left by the frame before: the music fades
    // from 1, the burst comes at 5 and the next world after 70.
    if (g.room_time > 300 && (transition_time == 160 || std::abs(xscale) <= nearly_shut))
        ++warp_time;
}

void world_exit::hum() const {
    if (time == 90 && !is_playing(snd_portal_idle)) loop_sound(snd_portal_idle);
    const auto* hero = first<player>();
    if (!hero || !is_playing(snd_portal_idle)) return;
    // At a distance of 50 the gain is 25 / 50 = 0.5. A gap of zero is skipped, as it would divide
    // by zero.
    if (const double gap = distance_to(*hero); gap > 0)
        set_sound_gain(snd_portal_idle, std::min(hum_reach / gap, 1.0), fade_milliseconds);
}

void world_exit::open_and_swell(bool hero_on_portal) {
    const auto ease_scales = [this](double to_x, double to_y, double fraction) {
        ease(xscale, to_x, fraction);
        ease(yscale, to_y, fraction);
    };
    if (time > 30 && !hero_on_portal && !game().player_is_warping) {
        ease_scales(end_xscale, end_yscale, 0.1);
        if (time > 60 && time % 3 == 0)
            create<w_exit_part>(position() + point{random_int(-90, 90), random_int(-90, 90)},
                                depth - 1);
    }
    // Eases a second time in the same frame, on top of the pull towards the end scales above.
    if (in_range(time, 91, 149)) ease_scales(swollen_scale, swollen_scale, 0.17);
    if (in_range(time, 151, 169)) ease_scales(1, 1, 0.07);
}

void world_exit::on_draw() {
    if (const auto* cursor = first<mouse>()) {
        const bool aimed_at = cursor->will_exit;
        ease(out_alpha, aimed_at ? 0.8 : 0, aimed_at ? 0.06 : 0.09);
        ease(out_size, aimed_at ? 1.1 : 0, aimed_at ? 0.18 : 0.1);
        // Drawn before the portal itself, so that at 1.1 times its size only the rim shows around
        // it.
        draw_sprite(spr_world_exit_outline, image, position(),
                    {.xscale = out_size * xscale,
                     .yscale = out_size * yscale,
                     .angle = angle,
                     .alpha = out_alpha});
    }
    draw_self();
}

void world_exit_spawner::on_create() {
    sprite = spr_world_exit_spawner;
    visible = false;
    // A spawner lower in the room waits longer: at y = 100 the clock starts at -100 and needs 159
    // counted frames to reach 59.
    time = -rounded(y);
}

void world_exit_spawner::on_frame() {
    const auto& g = game();
    // The clock waits while the hero stands on the spot, so the portal does not open right under
    // him.
    if (!overlapping<player>() && !exists<big_boss>()) ++time;
    if (exists<world_exit>()) return;

    const bool in_castle = current_room() == room_HUB_HUB;
    if (time == (in_castle ? castle_opening_time : opening_time)) create<world_exit>(position());
    // The second climb waits for its curse, the first for its tutorial.
    if (g.bad_ending && exists<upgrade_get>()) --time;
    // Each hold takes back one count, which cancels the increment above and so keeps the clock
    // where it was.
    if (in_castle && g.on_tutorial) --time;
}

} // namespace vantle
