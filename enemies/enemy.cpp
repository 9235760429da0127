/*
 * Carries a regular enemy from creation through its arrival to its routine of every frame.
 * on_create() rolls its random traits and may take a kind from the room's seed list; life_time
 * then times its arrival, its settling and its reports to others. on_frame() is an ordered chain:
 * pose and kind come first, then contact with the hero and his weapons, then death, and only a
 * survivor takes its turn to walk or fly. Without a hero the whole chain pauses, life_time
 * included. on_frame_end() has the last word on position.
 */
#include "enemies/enemy.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "core/game_system.h"
#include "enemies/shield.h"
#include "enemies/spawn_effects.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr double newborn_scale = 0.1;
constexpr double newborn_depth = -300;
constexpr double sight_range = 150;

// Frames of life. The creator may still change the kind, so nothing rests on it before these.
constexpr int sticking_frame = 2;
constexpr int settling_frame = 3;
constexpr int counted_frame = 15;
constexpr int fade_in_frame = 80;
constexpr int grown_frame = 160;

/// Where the hero's jumps and throws can get at an enemy.
bool within_reach(point at) {
    return in_range(at.x, 80, 400) && in_range(at.y, 10, 260) && !at_point<parent_solid>(at);
}

void grow(double& scale, double rate) {
    // The absolute value matters for a mirrored enemy: settle_kind() may set xscale to -1, which
    // counts as fully grown and is not eased over to 1.
    if (!about_equal(std::abs(scale), 1)) ease(scale, 1, rate);
}

} // namespace

void enemy::on_create() {
    sprite = mask = spr_enemy;
    image = random_int(0, 4);
    set_scale(newborn_scale);
    depth = newborn_depth;
    x_lerp = x;
    y_lerp = y;

    target = first<player>();
    wake_up_max = game().wake_up_max;
    alert_time = pick({0, 1, 2, 4, 5});
    shoot_turn = random_int(0, 2);
    death_time = random_int(5, 30);
    roll_drops();

    surge_eff = create<enemy_spawn_eff>(position());
    surge_eff->timer[enemy_spawn_eff::start_timer] = random_int(0, 45);

    take_kind_from_seed();
    if (inside_first_tile_of_block()) destroy();
}

void enemy::on_timer(int number) {
    if (number == phase_timer) ++alert_time;
}

void enemy::on_frame() {
    auto* found = first<player>();
    if (!found) return;
    player& hero = *found;

    ++life_time;
    forecast_hit(hero);
    shake_after_shot();
    distance_to_player = distance_to(hero.position());
    smooth_position();
    raise_shield_when_due();
    // The bubble test runs on every fourth frame, so slow can lag up to three frames behind.
    if (life_time % 4 == 0) slow = is_frozen(*this);
    arrive();
    if (life_time == sticking_frame) stick_to_surface();
    report_arrival();
    image_speed = slow || dying() ? 0 : 1;
    // This has to precede the hit checks, since it gives a tougher kind its hp on the settling
    // frame.
    apply_kind();

    if (life_time == settling_frame) grow_head();
    if (shield) shield->move_to(drawn_position());
    choose_walker_mask(hero);
    place_head(hero);
    update_shot_counter();
    if (walk_timer > 0) move_and_collide_enemy();
    settle_depth();
    if (walks())
        face_as_walker(hero);
    else
        face_as_flyer(hero);

    touch_hero(hero);
    meet_flying_sword();
    meet_returning_sword();
    meet_deflected_bullet();
    meet_retribution();
    // This comes after all the weapon checks so that it judges the contacts of this very frame.
    take_hit_if_struck(hero);
    if (hp <= 0) die_slowly();
    // Dying may have destroyed the enemy just now, and a destroyed one must not walk, fly or fire.
    if (!alive()) return;
    clear_latches();

    seeing_player = distance_to(hero.position()) < sight_range &&
                    !on_line<parent_solid>(position(), hero.position());
    if (walks()) take_walker_turn(hero);
    if (flies()) take_flyer_turn(hero);
    take_fallback_kind();
    offer_aim_point(hero);
}

void enemy::on_frame_end() {
    keep_within_reach();
}

void enemy::roll_drops() {
    const auto& run = game();
    // Multiplying avoids a division: with a maximum of 20, a hero at 5 is failing and one at 6 is
    // not.
    const bool hero_is_failing = 4 * run.player_hp <= run.player_max_hp;
    // The roll includes both ends, so a health_chance of 9 would make 0 to 4 win out of ten
    // values. No roll is made while the hero is well.
    is_health = hero_is_failing && random_int(0, spawn_state::health_chance) <= 4;
    create_orb = random_int(0, 2 + run.world);
}

void enemy::take_kind_from_seed() {
    auto& seed = game().enemies_spawn_seed;
    if (seed.empty()) return;
    // The upper end is size minus 1 because random_int() can return it. Erasing the entry means
    // that each one serves a single enemy; an empty list leaves the kind unset for
    // take_fallback_kind().
    const auto entry = seed.begin() + random_int(0, static_cast<int>(seed.size()) - 1);
    enemy_type = *entry;
    seed.erase(entry);
}

// Only the exact centre of the first cell counts: with cells of 16 and a block at (32, 48), that
// is (40, 56). Other spots inside a block are left to keep_within_reach().
bool enemy::inside_first_tile_of_block() const {
    const auto* block = overlapping<parent_solid>();
    return block &&
           point{rounded(x), rounded(y)} == block->position() + point{cell_size / 2, cell_size / 2};
}

void enemy::raise_shield_when_due() {
    // From 1 the count goes 2, 3, 4, 5 and back to 0, so one shield shot gives one chance at 3. An
    // enemy that still has a shield lets it pass.
    if (shield_create > 0) ++shield_create;
    if (shield_create > 5) shield_create = 0;
    if (shield_create != 3 || shield) return;
    shield = create<vantle::shield>(position(), depth - 1);
    shield->creator = this;
}

/// It stays hidden under its spawn effect, growing all the while, and then fades in.
void enemy::arrive() {
    if (life_time < 150 && surge_eff) surge_eff->move_to(position());
    // Any spawn effect that overlaps will do, not just its own. The return holds alpha at 0 and
    // skips the fade and the scaling below until the overlap ends.
    if (overlapping<enemy_spawn_eff>()) {
        visible = game().room_time > 200;
        alpha = 0;
        return;
    }
    visible = true;
    if (life_time > fade_in_frame) ease(alpha, 1, 0.3);
    if (life_time < grown_frame) {
        grow(yscale, 0.2);
        grow(xscale, 0.1);
    }
}

/// Tells those who keep count of newcomers.
void enemy::report_arrival() {
    if (life_time == sticking_frame) {
        for (auto& miniboss : all<boss_object>()) ++miniboss.enemies_created;
        for (auto& world_boss : all<big_boss>()) ++world_boss.enemies_created;
    }
    // An enemy destroyed before this frame never lowers the room's count here.
    if (life_time == counted_frame) count_down(game().combat_enemies_to_create);
    if (life_time < 300)
        for (auto& mote : all<summon_effect>()) mote.target = position();
}

void enemy::apply_kind() {
    const kind_traits& row = traits();
    if (row.always_alert) alert = true;
    // Settling comes before the sprite is chosen because the two_hp sprites depend on the hp it
    // sets. It also picks the three_in_one sprite once, and from this frame on the branch below
    // leaves that choice alone.
    if (life_time == settling_frame) settle_kind();

    if (enemy_type == enemy_kind::two_hp)
        sprite = hp >= 3 ? spr_big_3 : hp == 2 ? spr_big_2 : spr_big_1;
    else if (enemy_type != enemy_kind::three_in_one || life_time < settling_frame)
        sprite = row.body_sprite;

    if (row.explodes) breathe();
    count_down_summoning();
}

void enemy::settle_kind() {
    // Kinds whose row gives 1 or less keep the hp they already have.
    if (traits().hp > 1) hp = traits().hp;
    if (enemy_type == enemy_kind::three_in_one)
        sprite = pick({spr_3_in_one, spr_3_in_one2, spr_3_in_one3});
    if (enemy_type == enemy_kind::three_in_one_shotgun) xscale = pick({-1, 1});
    if (enemy_type == enemy_kind::fly_spike) c_image_angle = pick({0, 90, 180});
}

void enemy::count_down_summoning() {
    count_down(my_spawned_time);
    if (my_spawned_time != 58) return;
    // Stopping it first makes a second summoner restart the sound instead of layering it.
    stop_sound(snd_summoner_sound);
    play_sound(snd_summoner_sound);
}

/// An enemy for which the seed list had nothing left.
void enemy::take_fallback_kind() {
    if (!enemy_type && game().room_time > 190)
        enemy_type = pick({enemy_kind::small_fly, enemy_kind::fly});
}

/// A flight that overruns its path, or a moving platform, can carry an enemy into a block. The
/// doors would then wait for it for ever, so it is put back on the nearest open ground.
void enemy::keep_within_reach() {
    if (within_reach(position())) return;
    // A path left running would carry the enemy straight out again.
    path.stop();
    if (within_reach(previous)) {
        move_to(previous);
        return;
    }
    // The search widens one pixel at a time along four headings, so open ground 3 px away along 0
    // beats ground 5 px away along 90. At equal distance the earlier heading wins, and if nothing
    // fits the enemy stays where it is.
    for (int gap = 1; gap < room_height; ++gap) {
        for (const double heading : {90, 270, 0, 180}) {
            const point way_out = position() + along(heading, gap);
            if (!within_reach(way_out)) continue;
            move_to(way_out);
            return;
        }
    }
}

} // namespace vantle
