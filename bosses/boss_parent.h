#pragma once

#include "core/side.h"
#include "enemies/bullet_type.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_parent.h"
#include "platform/platform.h"

#include <optional>
#include <span>

namespace vantle {

struct bullet;
struct knife;
struct player;

/// A count for each thing that can hurt a boss. Contact raises it, it sinks again afterwards, and
/// the hit lands as it passes an exact value, which is why a thrown sword's hit comes a moment
/// late.
struct damage_counts {
    int take_damage = 0; ///< The hero's dash.
    int knife_damage = 0;
    int bullet_damage = 0;
    int boomerang_damage = 0;
    int retribution_damage = 0;

    /// Whether a count has just come to its value in `thresholds`. One that merely stays there,
    /// held up by a second sword say, is no new hit.
    bool reached(const damage_counts& thresholds, const damage_counts& before) const;
};

/// What world bosses and minibosses have in common.
struct boss_parent : object<boss_parent, enemy_parent>, damage_counts {
    /// While it runs, contacts make no hit sound.
    static constexpr int hit_sound_cooldown = 0;
    /// The place in the turn cycle at which a new boss starts.
    static constexpr int first_turn = 1;

    int hp = 2;
    int iturn = 0;      ///< Turns of invulnerability left.
    int iturn_time = 0; ///< Frames spent invulnerable; paces the blinking.
    int move_turn = first_turn;
    bool slow = false;

    int enemies_to_spawn = 0;
    int enemies_created = 0;

protected:
    int hp_decreased = 0; ///< Points lost before the fight, to an upgrade or a curse.
    int slowmo = 0;       ///< Frames of the current dash contact.
    int shake_time = 0;
    point shake;        ///< How far off the body is drawn in this frame.
    int ghost_fade = 0; ///< Frames of the current glide; paces the afterimages.

    bool vulnerable() const { return iturn == 0; }
    void count_invulnerable_frames();
    /// The side on which the hero mostly lies; none on an exact diagonal.
    std::optional<side> side_toward(const player& hero) const;
    /// A step of -1, 0 or 1 on each axis.
    point away_from(const player& hero) const;

    /// Hit-stops on the first frame of a dash. True while the dash also cuts.
    bool feel_dash(const player& hero, bool can_be_dashed);
    /// Takes a sword out of the air, unless it pierces; `slash_at` is where the blow shows.
    void stop_sword(knife& sword, point slash_at);
    /// True on a frame in which a sword on its way back to the hero cuts the boss.
    bool feel_returning_sword(const player& hero);
    void feel_retribution(bool can_be_burnt);
    /// Plays the hit sound and starts its cooldown; false if that was still running.
    bool try_hit_sound();
    instance& show_slash();
    /// Loses a point before the fight, if fewer than `hp_to_decrease` are lost yet.
    bool weaken(int hp_to_decrease);

    void call_minions(std::span<const enemy_kind> enemy_types) const;
    void drop_health() const;

    void shake_body();
    bool moved_this_frame() const;
    void leave_afterimage() const;
    void offer_aim_point(const player& hero);
    void draw_aim_lock() const;
};

/// The frame of a landing on which bosses take their turn.
bool is_boss_pulse(const player& hero);
/// Bosses ignore the two-moves rule, except under the curse of half hit points.
bool bosses_act(const player& hero);

void play_boss_hit_sound();

/// One bullet of a boss's volley.
bullet& fire_boss_bullet(bullet_type type, point from, double direction, double depth);

} // namespace vantle
