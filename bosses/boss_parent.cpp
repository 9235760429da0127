/*
 * Holds what the bosses share: sensing hits, the sounds and effects of a hit, creating bullets,
 * calling minions and offering an aim point. The feel methods report a hit or count its frames and
 * leave hp alone; of the methods here, weaken is the one that lowers it. Dashes and returning
 * swords share one sound cooldown through try_hit_sound, so a hit of one kind can silence the
 * other.
 */
#include "bosses/boss_parent.h"

#include "assets.h"
#include "bosses/boss_effects.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/bullet_effects.h"
#include "enemies/enemy_spawner.h"
#include "enemies/hit_effects.h"
#include "player/control_target.h"
#include "player/defences.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "rooms/solid.h"
#include "screens/screenshake.h"
#include "upgrades/health.h"

namespace vantle {
namespace {

constexpr int boss_pulse = 4;
constexpr int hit_sound_pause = 100;
constexpr double hit_sound_pitch = 0.8;
constexpr int strong_bullet_damage = 3;

} // namespace

bool damage_counts::reached(const damage_counts& thresholds, const damage_counts& before) const {
    const auto arrived = [&](int damage_counts::*count) {
        // A count arrives on the frame it becomes equal to its threshold. With a threshold of 2,
        // going from 1 to 2 reports, staying at 2 does not, and a jump from 1 to 3 is missed. The
        // caller must therefore pass the counts from just before the change.
        return this->*count == thresholds.*count && before.*count != thresholds.*count;
    };
    return arrived(&damage_counts::take_damage) || arrived(&damage_counts::knife_damage) ||
           arrived(&damage_counts::bullet_damage) || arrived(&damage_counts::boomerang_damage) ||
           arrived(&damage_counts::retribution_damage);
}

bool is_boss_pulse(const player& hero) {
    // Rounding lets a fractional timer match: 3.7 counts as 4.
    return rounded(hero.timer[turn_pulse]) == boss_pulse;
}

bool bosses_act(const player& hero) {
    return !game().curse_half_hp || hero.is_turn == 1;
}

void play_boss_hit_sound() {
    play_sound(pick({snd_hit, snd_hit2}), hit_sound_pitch);
}

bullet& fire_boss_bullet(bullet_type type, point from, double direction, double depth) {
    auto& shot = create<bullet>(from, depth);
    shot.type = type;
    shot.direction = normal_angle(direction);
    shot.creator_name = bullet_source::boss;
    if (game().curse_strong_bosses) shot.damage = strong_bullet_damage;
    return shot;
}

void boss_parent::count_invulnerable_frames() {
    iturn_time = vulnerable() ? 0 : iturn_time + 1;
}

std::optional<side> boss_parent::side_toward(const player& hero) const {
    const point gap = hero.position() - position();
    // The larger gap decides, and y grows downward: a gap of 30 across and -40 down gives up.
    // Equal gaps, including none at all, give no side.
    if (is_above(std::abs(gap.y), std::abs(gap.x))) return gap.y < 0 ? side::up : side::down;
    if (is_above(std::abs(gap.x), std::abs(gap.y))) return gap.x < 0 ? side::left : side::right;
    return std::nullopt;
}

point boss_parent::away_from(const player& hero) const {
    // Each axis is -1, 0 or 1, so a diagonal result is longer than one unit.
    return {sign(x - hero.x), sign(y - hero.y)};
}

bool boss_parent::feel_dash(const player& hero, bool can_be_dashed) {
    if (!can_be_dashed || !vulnerable() || !hero.jumping || !overlaps(hero)) {
        slowmo = 0;
        return false;
    }
    // slowmo counts unbroken frames of dash contact, so the hit stop comes once per contact, even
    // if the hero has no sword and the dash does no harm.
    if (slowmo++ == 0) hit_stop();
    if (hero.knifes == 0 || hero.timer[dash_guard] != timer_idle) return false;
    // The result stays true for as long as the contact lasts; take_damage, which is not changed
    // here, keeps the slash to the start.
    if (take_damage == 0 && try_hit_sound()) show_slash();
    return true;
}

void boss_parent::stop_sword(knife& sword, point slash_at) {
    // A piercing sword flies on untouched. Otherwise a ghost sword vanishes without an effect, and
    // other types show one and drop.
    if (game().pierce_knife) return;
    if (sword.type == sword_type::ghost) return sword.destroy();
    create<hit_effect>(slash_at, depth - 1);
    sword.drop();
}

bool boss_parent::feel_returning_sword(const player& hero) {
    if (!game().knife_boomerang || !vulnerable()) return false;
    const auto* sword = overlapping<knife_get>();
    // try_hit_sound must stay last, because it plays the sound and starts the cooldown. That
    // cooldown also limits the hits themselves, as a sword that returns while it runs is not
    // reported.
    if (!sword || sword->move_time <= 2 || !try_hit_sound()) return false;
    show_slash().angle = direction_to(hero);
    return true;
}

void boss_parent::feel_retribution(bool can_be_burnt) {
    const auto* ring = can_be_burnt ? overlapping<retribution_bubble>() : nullptr;
    // Debris must be judged before the count goes up, since 0 marks the ring's first frame. Losing
    // the ring, or can_be_burnt being false, sets the count back to 0.
    if (ring && retribution_damage == 0) scatter_debris(ring->x, ring->y, angle);
    retribution_damage = ring ? retribution_damage + 1 : 0;
}

bool boss_parent::try_hit_sound() {
    if (timer[hit_sound_cooldown] != timer_idle) return false;
    play_boss_hit_sound();
    timer[hit_sound_cooldown] = hit_sound_pause;
    return true;
}

instance& boss_parent::show_slash() {
    return create<hit_effect>(position(), depth - 1);
}

bool boss_parent::weaken(int hp_to_decrease) {
    // One call takes at most one point. With a target of 3 and one point already taken, two calls
    // return true and the third returns false.
    if (hp_decreased >= hp_to_decrease) return false;
    ++hp_decreased;
    --hp;
    play_boss_hit_sound();
    show_slash();
    shake_screen();
    return true;
}

void boss_parent::call_minions(std::span<const enemy_kind> enemy_types) const {
    if (enemies_created >= enemies_to_spawn) return;
    // The lambda copies the span but not the kinds it views, so the caller's array must outlive
    // its use.
    lay_spawner_lattice([enemy_types]() -> std::optional<enemy_kind> {
        if (enemy_types.empty()) return std::nullopt;
        return pick(enemy_types);
    });
}

void boss_parent::drop_health() const {
    create<health>(position(), depth + 1);
}

void boss_parent::shake_body() {
    // The offset is chosen before the countdown, so a shake_time of 9 gives nine frames of
    // shaking, and the next call clears the offset.
    shake = shake_time > 0 ? point{pick({-3, 0, 3}), pick({-3, 0, 3})} : point{};
    count_down(shake_time);
}

bool boss_parent::moved_this_frame() const {
    return !about_equal(x, previous.x) || !about_equal(y, previous.y);
}

void boss_parent::leave_afterimage() const {
    auto& trace = place<vantle::ghost_fade>(
        {.at = position(), .depth = depth + 1, .xscale = xscale, .yscale = yscale});
    trace.sprite = sprite;
    trace.image = image;
}

/// Behind a block, the aim point wanders until a line to the hero gets through.
void boss_parent::offer_aim_point(const player& hero) {
    const bool searching = in_range(hero.idle_time, 6, 54) && !can_be_knifed;
    xx = searching ? random_int(-7, 7) : 0;
    yy = searching ? random_int(-7, 7) : 0;
    judge_aim_point(hero);
}

/// A boss is large, so its mark waits until the aim has come to its centre.
void boss_parent::draw_aim_lock() const {
    const auto* aim = lock_holding_here();
    if (aim && aim->distance_to(position()) <= 3) draw_lock_mark();
}

} // namespace vantle
