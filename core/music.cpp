/*
 * Chooses a world's tracks at room start, then each frame sets volumes, starts the layers and
 * moves gains and pitch to suit the room. The chosen tracks live in the controller, so they stay
 * known in rooms outside the worlds. Boss rooms have a mix of their own; elsewhere a miniboss
 * comes before an altar, and an altar before ordinary play. Whatever pitch the mix asks for is
 * settled last, in `bend_pitch`.
 */
#include "core/music.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "core/room_chain.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "player/slow_collider.h"
#include "upgrades/upgrade_get.h"

// A world's music is three layers that loop together from its first ordinary room on. Only their
// gains change, so they stay in step. A gain belongs to the track rather than to one play of it, so
// a layer faded out in one room plays on silently in the next until the mix brings it back.

namespace vantle {
namespace {

struct world_tracks {
    sound_id main;
    sound_id low;
    sound_id miniboss;
    sound_id boss;
};

// Indexed by `world - 1`, so the first row is world 1. The first three worlds share one boss
// track.
constexpr world_tracks tracks_of_worlds[last_world] = {
    {msc_main, msc_main_no_enemies, msc_miniboss, msc_boss_fight},
    {msc_main_2, msc_main_no_enemies_2, msc_main_2_miniboss, msc_boss_fight},
    {msc_main_3, msc_main_no_enemies_3, msc_main_3_miniboss, msc_boss_fight},
    {msc_main_4, msc_main_4_no_enemies, msc_main_4_miniboss, msc_final_boss},
};

// Frames of the room.
constexpr int layers_frame = 161;
constexpr int altar_frame = 200;
constexpr int boss_hush_frame = 101;

constexpr int boss_cue = 4;     ///< Reached in the second frame of the hero's first jump.
constexpr int duck_lifts = 600; ///< `fade_out_music` when the music comes back.

// Ramps, in milliseconds.
constexpr int layer_fade = 700;
constexpr int miniboss_cut = 6;
constexpr int altar_fade = 120;
constexpr int boss_fade_in = 80;
constexpr int boss_fade_out = 300;
constexpr int duck_fade = 200;

constexpr double second_loop_pitch = 0.95;
constexpr double second_loop_title_pitch = 0.5;
constexpr double fight_pitch = 0.6;
constexpr double bubble_pitch = 0.43;
constexpr double pitch_easing = 0.03;
constexpr double bubble_nearly_grown = 0.3;

double music_volume() {
    // The divisor is a double because whole-number division would turn every level below the
    // maximum into 0.
    return game().msc_level / double{settings::max_volume};
}

void keep_looping(sound_id track) {
    if (!is_playing(track)) loop_sound(track);
}

void fade(sound_id track, double gain, int milliseconds) {
    if (is_playing(track)) set_sound_gain(track, gain, milliseconds);
}

// Has to be called again on later frames: one call starts the fade, and a later one that finds the
// gain at 0 stops the track.
void fade_out_and_stop(sound_id track, int milliseconds) {
    fade(track, 0, milliseconds);
    if (about_equal(sound_gain(track), 0)) stop_sound(track);
}

void stop_world_music() {
    const auto& g = game();
    for (const sound_id track : {g.music_main, g.music_low, g.music_boss}) stop_sound(track);
}

void set_group_volumes() {
    const auto& g = game();
    // Loss of focus overrides everything else. The volumes are worked out afresh on each call, so
    // they return by themselves with the focus.
    if (!window_has_focus()) {
        set_group_gain(audio_group::music, 0);
        set_group_gain(audio_group::effects, 0);
        return;
    }
    set_group_gain(audio_group::effects, g.sfx_level / double{settings::max_volume});
    // Any state other than `playing` holds the music at a third of its set volume.
    if (g.gamestate != game_state::playing)
        set_group_gain(audio_group::music, music_volume() / 3);
    else if (g.fade_out_music == 0)
        set_group_gain(audio_group::music, music_volume());
    else
        set_group_gain(audio_group::music, g.fade_out_music > duck_lifts ? 0 : music_volume(),
                       duck_fade);
}

void start_layers_when_due() {
    const auto& g = game();
    // All three layers start in this one frame, which is what puts them in step. Those still
    // looping from an earlier room are left alone by `keep_looping`.
    if (g.room_time != layers_frame || g.world == 0 || g.is_hub_room || g.is_big_boss_room) return;
    if (in_room({room_base, room_ending, room_title, room_boss_a1})) return;
    // Each layer comes in at the gain its track was left at, which the mix then moves from.
    for (const sound_id layer : {g.music_main, g.music_low, g.music_miniboss}) keep_looping(layer);
}

/// The fight is heard only once the hero has made its first jump of the room.
void mix_ordinary_room() {
    auto& g = game();
    const bool has_enemies = exists<enemy>();
    // With enemies present but no jump yet, the low layer plays and the main one keeps its gain. A
    // fight swaps low for main, and a room without enemies fades main out.
    const bool fighting = has_enemies && g.player_jumped;
    if (is_playing(g.music_low)) g.audio_pitch = fighting ? fight_pitch : g.music_pitch;
    fade(g.music_low, fighting ? 0 : music_volume(), layer_fade);
    if (fighting) fade(g.music_main, music_volume(), layer_fade);
    if (!has_enemies) fade(g.music_main, 0, layer_fade);
    fade(g.music_miniboss, 0, miniboss_cut);
}

void mix_altar_room() {
    const auto& g = game();
    // Once the upgrade object is gone the gains stay as they were last set, so the altar's track
    // plays on.
    if (!exists<upgrade_get>()) return;
    if (g.room_time == altar_frame) keep_looping(msc_upgrade_room);
    set_sound_gain(g.music_low, 0, altar_fade);
    set_sound_gain(g.music_main, 0, altar_fade);
    set_sound_gain(msc_upgrade_room, 1, altar_fade);
}

void leave_altar_track_behind() {
    // The altar's track carries on through the first 160 frames of the next room, then fades from
    // the frame in which the world's layers are due.
    if (!game().is_upgrade_room && game().room_time >= layers_frame)
        fade_out_and_stop(msc_upgrade_room, altar_fade);
}

void mix_miniboss_fight() {
    const auto& g = game();
    fade(g.music_main, 0, layer_fade);
    fade(g.music_low, 0, layer_fade);
    fade(g.music_miniboss, music_volume(), miniboss_cut);
}

void mix_layers() {
    const auto& g = game();
    // Outside a boss room the boss track is cut at once, even if its fade-out had not finished.
    stop_sound(g.music_boss);
    if (g.room_time < layers_frame) return;
    if (exists<boss_object>())
        mix_miniboss_fight();
    else if (g.is_upgrade_room)
        mix_altar_room();
    else
        mix_ordinary_room();
}

void mix_boss_room() {
    auto& g = game();
    // The room's flag was set at room start and stays on after the boss is gone, so the boss has
    // to be looked for again here.
    if (!exists<big_boss>()) return fade_out_and_stop(g.music_boss, boss_fade_out);
    if (g.room_time >= boss_hush_frame)
        for (const sound_id layer : {g.music_main, g.music_low, g.music_miniboss})
            fade(layer, 0, layer_fade);

    // The frame in which the hook appears counts twice, taking the time from 0 to 2. If the hook
    // is still there in the next frame, the time reaches 4, the cue. After that the time counts on
    // without the hook.
    if (exists<player_hook>()) ++g.music_boss_time;
    if (g.music_boss_time > 0) ++g.music_boss_time;
    if (g.music_boss_time != boss_cue) return;
    keep_looping(g.music_boss);
    set_sound_gain(g.music_boss, 1, boss_fade_in);
}

/// Inside a grown bubble the music sinks with the time.
void bend_pitch() {
    auto& g = game();
    const auto* hero = first<player>();
    if (!hero) return;
    const auto* bubble = first<slow_collider>();
    // While the hero is in a bubble that is still growing, neither branch applies and the pitch
    // aimed at stays as it was. With a `size_max` of 3, the bubble has to be larger than 2.7.
    if (!bubble || !hero->is_on_buble)
        g.audio_pitch = g.music_pitch;
    else if (is_above(bubble->xscale, bubble->size_max - bubble_nearly_grown))
        g.audio_pitch = bubble_pitch;

    ease(g.pitch_lerp, g.audio_pitch, pitch_easing);
    // Every layer gets the same pitch, silent ones included. A layer at another speed would drift
    // out of step with the rest.
    for (const sound_id track :
         {g.music_main, g.music_low, g.music_miniboss, g.music_boss, msc_upgrade_room})
        set_sound_pitch(track, g.pitch_lerp);
}

} // namespace

void choose_room_music() {
    auto& g = game();
    g.music_pitch = g.bad_ending ? second_loop_pitch : 1;
    g.music_boss_time = 0;
    stop_sound(msc_title);

    // Needs `world` and the hub flag already set by `classify_room`. Outside a world the old
    // tracks are kept, so that they can still be stopped.
    if (g.in_a_world()) {
        const world_tracks& tracks = tracks_of_worlds[g.world - 1];
        g.music_main = tracks.main;
        g.music_low = tracks.low;
        g.music_miniboss = tracks.miniboss;
        g.music_boss = tracks.boss;
    }
    if (in_room({room_logo, room_title}) || entering_fresh_hub()) stop_world_music();

    // The intro track runs on unbroken from the base room into the intro.
    if (in_room({room_base, room_intro_intro}))
        keep_looping(msc_intro);
    else
        stop_sound(msc_intro);
}

void play_map_sounds() {
    auto& g = game();
    // Tested before the counting below, so the sound comes one call after the map opens. The
    // counter then moves past 1, and it plays once for each opening.
    if (g.map_toggle_call == 1) play_sound(snd_map_in);
    if (g.map_untoggle_call == 1 && g.room_time > 100) play_sound(snd_map_out);

    if (g.map_toggle) {
        ++g.map_toggle_call;
        g.map_untoggle_call = 0;
        return;
    }
    g.map_toggle_call = 0;
    if (g.map_was_toggled && g.room_time > 300 && exists<player>() &&
        current_room() != room_HUB_HUB)
        ++g.map_untoggle_call;
}

void slow_title_music() {
    if (current_room() == room_title && game().bad_ending && is_playing(msc_title))
        set_sound_pitch(msc_title, second_loop_title_pitch);
}

void mirror_effects_volume() {
    auto& g = game();
    if (g.audio_group_sfx_loaded && g.audio_group_music_loaded)
        g.sfx_volume = group_gain(audio_group::effects);
}

void mix_audio() {
    count_down(game().fade_out_music);
    set_group_volumes();
    // The layers must start before the mix, because `fade` ignores a track that is not playing.
    start_layers_when_due();
    leave_altar_track_behind();
    if (game().is_big_boss_room)
        mix_boss_room();
    else
        mix_layers();
    bend_pitch();
}

} // namespace vantle
