/*
 * Takes an enemy from its dying frames to its removal and settles what the kill brings. die_slowly
 * counts the frames and then destroys the enemy, and on_destroy works through the consequences in
 * a fixed order: the burst, then either three children or the combo step and the drops, then
 * remains, companions and statistics. The steps share the run's state in game(), above all the
 * combo counter, which is raised before the drops read it.
 */
#include "assets.h"
#include "bosses/big_boss_death.h"
#include "bosses/boss_object.h"
#include "core/achievements.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/hit_effects.h"
#include "enemies/penguin_head.h"
#include "enemies/shield.h"
#include "enemies/surfaces.h"
#include "player/death.h"
#include "player/player.h"
#include "screens/screenshake.h"
#include "upgrades/ap_orb.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

constexpr int max_combo = 10;
constexpr int combo_frames = 360;
/// A frozen enemy stops dying this many frames short of its end.
constexpr int frozen_last_breath = 9;

// The cloud of bullets that one exploding kind leaves; a kind without a row fires none.
struct burst_pattern {
    enemy_kind kind;
    bullet_type type;
    int ring; ///< Bullets in random directions, besides those aimed at the hero.
    int exploder_wait;
};

constexpr burst_pattern burst_patterns[] = {
    {enemy_kind::fly_explode, bullet_type::pistol, 15, 3},
    {enemy_kind::fly_explode_laser, bullet_type::sniper2, 15, 8},
    {enemy_kind::fly_explode_rebound, bullet_type::rebound, 9, 0},
    {enemy_kind::fly_explode_ghost, bullet_type::ghost, 12, 0},
};
// These come on top of the ring, so fly_explode fires 15 + 3 = 18 bullets.
constexpr int aimed_burst_bullets = 3;

// A null aimed_at means a random direction, so without a hero the aimed bullets scatter as well.
void fire_burst_bullet(enemy& exploder, const burst_pattern& pattern, const player* aimed_at) {
    auto& shot = create<bullet>(exploder.position() + random_offset(2));
    shot.type = pattern.type;
    shot.creator = exploder;
    shot.exploder_wait = pattern.exploder_wait;
    shot.direction = aimed_at ? shot.direction_to(*aimed_at) : random_int(0, 360);
    if (pattern.type == bullet_type::pistol || pattern.type == bullet_type::sniper2)
        shot.angle = shot.direction;
    if (pattern.type == bullet_type::rebound) shot.max_rebound = 3;
    // While this runs out it holds the launch window shut, so the cloud starts raggedly.
    if (pattern.type != bullet_type::sniper2)
        shot.timer[bullet::turn_window] = aimed_at ? random_int(0, 1) : random_real(0, 1);
}

void extend_combo() {
    auto& run = game();
    // At the cap a kill also leaves combo_timer as it is.
    if (exists<player_dead>() || run.combo_counter >= max_combo) return;
    ++run.combo_counter;
    run.combo_timer = combo_frames;
    run.combo_sprite_x = 0;
}

void sound_last_kill() {
    const sound_id sound = pick({snd_hit, snd_hit2});
    set_sound_gain(sound, game().sfx_volume);
    play_sound(sound, random_real(0.8, 1.3));
}

void count_kill() {
    auto& run = game();
    const auto* hero = first<player>();
    // Kills in the first 90 frames of a room go uncounted.
    if (run.room_time <= 90 || !hero) return;
    if (hero->idle_time < 10) ++run.enemies_slashed;
    if (run.enemies_slashed == 2) grant(achievement::strike_2x);
    if (run.enemies_slashed == 3) grant(achievement::strike_3x);
    ++run.enemies_defeated_world;
    ++run.minions_defeated;
}

} // namespace

void enemy::die_slowly() {
    // The room's last foe takes its time, and the hero pauses over it.
    if (count<enemy_parent>() == 1) {
        const bool by_dash = dead_by == cause_of_death::dash;
        death_time = by_dash ? 75 : 35;
        game().last_enemy = by_dash ? 10 : 5;
    }
    // While the enemy is frozen the count halts short of its end: with a death_time of 35 it waits
    // at 26 until the freeze is over.
    if (!slow || is_dead_time < death_time - frozen_last_breath) {
        if (++is_dead_time == 2) bleed();
    }
    if (is_dead_time > death_time) destroy();
}

void enemy::bleed() const {
    // Repeated entries weight the draw: a walker leaves one splash six times in ten, two three
    // times and three once.
    const int splashes =
        walks() ? pick({1, 1, 1, 1, 1, 1, 2, 2, 2, 3}) : pick({1, 1, 1, 1, 1, 1, 2, 2});
    for (int made = 0; made < splashes; ++made) {
        auto& splash = create<death_animation>(position(), depth);
        splash.type = walks() ? blood_type::ground : blood_type::air;
        splash.angle = c_image_angle + random_int(-10, 10);
    }
}

void enemy::on_destroy() {
    shake_screen(traits().explodes ? 90 : 60);
    burst();
    // A splitting kind gives no combo step and no drops itself; its children can still give
    // theirs.
    if (traits().splits_into) {
        split();
    } else {
        // Has to come before the drops, which read the raised counter.
        extend_combo();
        drop_health();
        drop_orbs();
    }
    if (count<enemy>() <= 1) sound_last_kill();
    leave_remains();
    if (dead_by == cause_of_death::bullet && game().enemies_def_slow_refill)
        game().slow_cooldown += 3;
    dismiss_companions();
    count_kill();
}

void enemy::burst() {
    for (const auto& pattern : burst_patterns) {
        if (pattern.kind != enemy_type) continue;
        for (int fired = 0; fired < pattern.ring; ++fired)
            fire_burst_bullet(*this, pattern, nullptr);
        for (int fired = 0; fired < aimed_burst_bullets; ++fired)
            fire_burst_bullet(*this, pattern, first<player>());
        play_sound(snd_shotgun_shoot);
    }
}

void enemy::drop_health() const {
    const auto& run = game();
    const bool mercy = is_health && run.runs > 2 && run.world == 1;
    // The counter already includes this kill. Whichever reason holds, a heart still in the room
    // blocks a second one.
    const bool earned = run.runs > 0 && combo_earns_health(run.combo_counter);
    if ((mercy || earned) && !exists<health>()) create<health>(position(), depth + 1);
}

void enemy::drop_orbs() const {
    const auto& run = game();
    const bool in_last_world = run.world == last_world;
    const bool lucky = create_orb == 1 || (in_last_world && create_orb == 0);
    if (!run.slow_enabled || !lucky) return;
    // The division drops the remainder: a combo of 1 gives no orb, 2 to 4 give one, 5 to 7 two and
    // 8 to 10 three.
    for (int made = 0; made < (run.combo_counter + 1) / 3; ++made) {
        auto& orb = create<ap_orb>(position(), depth + 1);
        orb.direction = in_last_world || is_surface_angle(angle) ? normal_angle(angle + 90)
                                                                 : random_int(0, 360);
    }
}

void enemy::split() const {
    for (int made = 0; made < 3; ++made) {
        auto& child = create<enemy>(position() + random_offset(3));
        child.enemy_type = traits().splits_into;
        // An odd phase, so a flying child begins with a rest.
        child.alert_time = 1;
    }
}

void enemy::leave_remains() const {
    // All pieces share one angle, so that the cut edges of the two halves match.
    const double cut_angle = random_int(0, 360);
    const auto leave = [&](remains_part part, sprite_id picture) {
        auto& piece = create<big_boss_death>(position(), depth);
        piece.enemy_type = remains_mode::minion;
        piece.part = part;
        piece.sprite = picture;
        piece.angle = piece.start_image_angle = cut_angle;
        piece.xscale = xscale;
        piece.yscale = yscale;
        piece.spin = random_int(0, 900);
    };
    leave(remains_part::top, sprite);
    leave(remains_part::bottom, sprite);
    if (traits().head_sprite != sprite_id::none) leave(remains_part::full, traits().head_sprite);
}

void enemy::dismiss_companions() {
    if (head) head->destroy();
    if (shield) shield->destroy();
    // Flee points are matched by their creator's address, so they have to go while this enemy
    // still exists.
    remove_flee_points();
    for (auto& miniboss : all<boss_object>()) --miniboss.enemies_created;
}

} // namespace vantle
