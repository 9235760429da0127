/*
 * Turns what touches the boss into lost health, and lost health into blood, orbs, falling pips and
 * at last remains. In each round of `fight`, `feel_contacts` lets dashes, swords and deflected
 * bullets raise their own counts, lets some counts sink again, and calls `take_hit` at most once.
 * `fight` then looks at `hp` and calls `die`, which leaves the remains while the boss still has
 * its place and angle. The refill and the weakening before the fight go by exact values of
 * `room_time`.
 */
#include "bosses/big_boss.h"

#include "bosses/big_boss_death.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_table.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/hit_effects.h"
#include "player/effects.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "screens/screenshake.h"
#include "upgrades/ap_orb.h"

namespace vantle {
namespace {

constexpr damage_counts thresholds{.take_damage = 3,
                                   .knife_damage = 2,
                                   .bullet_damage = 2,
                                   .boomerang_damage = 3,
                                   .retribution_damage = 1};

/// A dash only counts once the boss has rested this long since its turn.
constexpr int rest_before_dash = 8;
constexpr int red_flash_frames = 60;
constexpr double pip_spacing = 14;

/// The points lost before the fight. There is time for three at most.
int hp_to_decrease(int maxhp) {
    // Half is rounded down, so 7 gives 3, and this curse wins when both flags are set.
    if (game().curse_strong_bosses) return maxhp / 2;
    if (game().wounded_beast) return maxhp <= 6 ? 1 : maxhp <= 8 ? 2 : 3;
    return 0;
}

void kill_minions() {
    for (auto& minion : all<enemy>()) {
        minion.hp = 0;
        minion.destroy();
    }
}

} // namespace

/// A blow struck in the first moments of the intro does not count.
void big_boss::restore_health_for_the_fight() {
    const int now = game().room_time;
    // The gardener is refilled at 130 and again at 175, the others once at 120. Both come before
    // the first weakening at 230, which a later refill would undo.
    if (boss_id == boss_identity::gardener ? now == 130 || now == 175 : now == 120) hp = maxhp;
}

void big_boss::weaken_when_due() {
    const int now = game().room_time;
    if ((now == 230 || now == 270 || now == 310) && weaken(hp_to_decrease(maxhp))) drop_pip();
}

void big_boss::feel_contacts(const player& hero) {
    const damage_counts before = *this;
    // The limit keeps a long contact from piling up: the last addition is 6 + 3, and from 9 the
    // count sinks to 0 in five frames.
    if (feel_dash(hero, idle_time > rest_before_dash) && take_damage < 7) take_damage += 3;
    count_down(damaged_time);
    feel_thrown_sword();
    feel_deflected_bullet();
    if (feel_returning_sword(hero)) boomerang_damage = 10;
    feel_retribution(true);
    // Sinking comes before the test. A dash from zero is worth exactly 3, so it would fall back to
    // 1 if the hero no longer overlapped the boss.
    let_counts_sink(hero);
    if (reached(thresholds, before)) take_hit();
    count_invulnerable_frames();
}

void big_boss::feel_thrown_sword() {
    auto* sword = overlapping<knife>();
    // A touch adds 10 against a mark of 2, and the count holds while a sword still overlaps, so
    // one throw makes one hit.
    if (!sword || !vulnerable() || knife_damage >= thresholds.knife_damage) return;
    damaged_time = red_flash_frames;
    knife_damage += 10;
    try_hit_sound();
    stop_sword(*sword, sword->position());
}

/// This count never sinks: two grazing bullets make one hit.
void big_boss::feel_deflected_bullet() {
    auto* shot = overlapping<bullet>();
    if (!shot || !vulnerable()) return;
    const bool is_laser = shot->type == bullet_type::sniper2;
    if (!shot->deflected && !(is_laser && shot->laser_deflected)) return;
    if (is_laser) shot->hitwall = true;
    if (++bullet_damage != thresholds.bullet_damage) return;
    play_boss_hit_sound();
    show_slash();
}

void big_boss::let_counts_sink(const player& hero) {
    if (!overlapping<knife>()) count_down(knife_damage);
    if (!overlaps(hero)) take_damage = std::max(0, take_damage - 2);
    if (!overlapping<knife_get>()) count_down(boomerang_damage);
}

void big_boss::take_hit() {
    // Tested before the point is taken, so the hit that takes the last point calls no minions.
    if (game().bad_ending && hp > 1) call_minions(traits->enemy_types);
    --hp;
    --take_damage;
    shake_time = 12;
    if (auto* shot = overlapping<bullet>(); shot && vulnerable()) {
        if (shot->type != bullet_type::sniper2 && shot->type != bullet_type::laser_line)
            shot->destroy();
    }
    drop_orbs();
    bullet_damage = 0;
    // Measured in turns, not frames: `take_turn` counts it down at the boss's pulses.
    iturn = traits->invulnerable_turns;

    hit_stop(3, 10);
    bleed();
    shake_screen(60);
    drop_pip();
    show_slice(*this, 1.9).rot = 0;
    if (boss_id == boss_identity::sexton) move_turn = turn_to_look;
}

void big_boss::drop_orbs() const {
    if (!game().slow_enabled) return;
    // Doubling avoids a rounded half: 3 of 7 counts as hurt, 4 of 7 does not.
    const bool hero_is_hurt = 2 * game().player_hp <= game().player_max_hp;
    for (int i = 0; i < (hero_is_hurt ? 2 : 1); ++i) {
        auto& orb = create<ap_orb>(position(), depth + 1);
        orb.size = 2;
        orb.created_by = orb_source::big_boss;
        orb.direction = random_int(0, 360);
    }
}

void big_boss::bleed() const {
    if (hp > 0)
        create<death_animation>(position(), depth).type = blood_type::air;
    else
        splash_last_blood(*this, 9, 35);
}

void big_boss::drop_pip() const {
    // `hp` is already lowered here: a hit that takes it from 5 to 4 drops the pip at `starthpdraw`
    // + 56, the fifth.
    create<boss_hp_dropping>({starthpdraw + hp * pip_spacing, 4}, controller_depth);
}

void big_boss::die() {
    kill_minions();
    leave_remains();
    drop_health();
    destroy();
}

void big_boss::leave_remains() const {
    const point up = along(angle + 90);
    // At angle 0 the head lies 30 along the vertical; on a wall, at 90, it lies 10 along the
    // horizontal.
    const point head{x + 10 * up.x, y + 30 * up.y};
    const auto loose_piece = [&](sprite_id look, remains_part part, int first_image) {
        auto& piece = place<big_boss_death>({.at = head, .depth = depth - 2, .xscale = xscale});
        piece.sprite = look;
        piece.part = part;
        piece.is_head = part == remains_part::top;
        piece.image = first_image;
    };
    if (boss_id == boss_identity::sexton) {
        loose_piece(spr_boss_4_death, remains_part::top, 2);
        loose_piece(spr_boss_4_death, remains_part::bottom, 1);
        loose_piece(spr_boss_4_death, remains_part::top, 0);
        return;
    }
    if (boss_id == boss_identity::horologist)
        loose_piece(spr_boss_2_head_death, remains_part::top, 0);

    const bool upright_cut = boss_id == boss_identity::gardener && one_in(2);
    const auto death_type = upright_cut ? slice_direction::vertical : slice_direction::horizontal;
    const auto half = [&](remains_part part, point at, double at_depth) {
        auto& piece = place<big_boss_death>({at, at_depth, xscale, yscale, angle});
        piece.part = part;
        piece.slice_type = death_type;
    };
    // In a level cut both halves start on the same spot at angle 0, and 20 apart at 90.
    half(remains_part::top, upright_cut ? head : point{x - 10 * up.x, y}, depth - 2);
    half(remains_part::bottom, {x + 10 * up.x, upright_cut ? y + 5 * up.y : y}, depth - 1);
}

} // namespace vantle
