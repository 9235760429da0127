#pragma once

#include "enemies/bullet_type.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_parent.h"
#include "enemies/kind_table.h"

#include <optional>

namespace vantle {

struct bullet;
struct enemy_spawn_eff;
struct penguin_head;
struct player;
struct shield;

enum class cause_of_death { sword, bullet, dash };

/// One object plays every regular enemy; its kind picks a row of the kind table. It has no clock
/// of its own: it moves and fires only in the frames after a landing or a throw of the hero.
struct enemy : object<enemy, enemy_parent> {
    /// Runs for the length of a flight; its end moves `alert_time` on. A throw sets it too.
    static constexpr int phase_timer = 1;
    /// A throw that costs a turn sets it to 1; its end raises `shoot_turn`.
    static constexpr int throw_timer = 6;
    static constexpr int flight_frames = 30;
    static constexpr int phase_count = 8;

    // The values of `shoot_turn` at which it warns and, a turn later, fires.
    static constexpr int ready_turn = 2;
    static constexpr int firing_turn = 3;

    /// Taken from the room's seed list at creation; the creator may overwrite it.
    std::optional<enemy_kind> enemy_type;
    int hp = 1;
    int life_time = 0;
    bool slow = false; ///< Frozen in a bubble.

    // Turns.
    int wake_up = 0; ///< New turns seen; it sleeps until they exceed `wake_up_max`.
    int wake_up_max = 0;
    bool alert = false; ///< It has noticed the hero and may fire.
    int alert_time = 0; ///< A cycle of eight phases, in some of which it stays put.
    bool seeing_player = false;

    // Walking.
    std::optional<double> start_grav; ///< The surface it clings to, if it found one.
    int walk_timer = 0;               ///< Frames of this turn's crawl.
    double hsp = 0;
    double vsp = 0;

    // Flying.
    handle<instance> target;
    double path_speed = 0; ///< The speed at which the next path starts.

    // Shooting.
    int shoot_turn = 0;
    int shoot_time = 0;
    handle<instance> bullet_target;
    handle<bullet> my_bullet; ///< While its last shot lasts it neither walks nor aims.
    int my_spawned_time = 0;  ///< Frames left of a summoning.
    handle<vantle::shield> shield;
    int shield_create = 0; ///< A shield shot starts it at 1; the shield appears at 3.

    // Each weapon counts its frames of contact, and a frame in which any count reads 1 is a hit.
    int take_damage = 0; ///< The dash; the next landing clears it.
    int knife_damage = 0;
    int boomerang_damage = 0;
    int bullet_damage = 0;
    int retribution_damage = 0;
    int part_created = 0;   ///< Bursts of debris from one pass of a returning sword.
    int contact_player = 0; ///< Frames of touching the hero.
    int slowmo = 0;         ///< Those of them without a shield.

    // The forecast that the planned jump will hit it.
    int willgetdamage_time = 0;
    int x_target_draw_time = 0; ///< Frames for which it has held.

    // Dying, and what it leaves.
    std::optional<cause_of_death> dead_by;
    int is_dead_time = 0;
    int death_time = 0;
    bool outline_disable = false;
    bool is_health = false;
    int create_orb = 0;

    // The pose. It is drawn at a smoothed position that trails the true one.
    double x_lerp = 0;
    double y_lerp = 0;
    double c_image_angle = 0; ///< The drawn angle; `angle` turns only the mask.
    int shake_time = 0;
    point shake;
    int anim_time = 0;
    int fly_facing_time = 0;
    int ready_flick = 0;
    handle<penguin_head> head;
    handle<enemy_spawn_eff> surge_eff;

    void on_create() override;
    void on_frame_begin() override;
    void on_timer(int number) override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;
    void on_destroy() override;

    const kind_traits& traits() const { return traits_of(enemy_type); }
    bool walks() const { return traits().enemy_mov_type == movement::walk; }
    bool flies() const { return traits().enemy_mov_type == movement::fly; }
    bool awake() const { return wake_up > wake_up_max; }
    bool dying() const { return is_dead_time > 0; }
    point drawn_position() const { return {x_lerp, y_lerp}; }
    /// A fresh offset for one frame of the shake after a shot.
    point recoil() const;
    /// The bright beats of the warning.
    bool flashing() const { return in_range(ready_flick, 2, 5); }
    /// The marks that the planned jump and the aim assist put on it. Its head draws them when it
    /// shows, so that they lie over the head and over its flash.
    void draw_marks(const player& hero) const;
    bool shows_frozen_outline() const { return !dying() && !outline_disable; }

private:
    // enemy.cpp
    void roll_drops();
    void take_kind_from_seed();
    bool inside_first_tile_of_block() const;
    void raise_shield_when_due();
    void arrive();
    void report_arrival();
    void apply_kind();
    void settle_kind();
    void count_down_summoning();
    void take_fallback_kind();
    void keep_within_reach();

    // enemy_walking.cpp
    void stick_to_surface();
    void choose_walker_mask(const player& hero);
    void move_and_collide_enemy();
    void move_along_axis(point axis, double& step);
    void take_walker_turn(const player& hero);
    void plan_crawl(const player& hero);

    // enemy_flying.cpp
    void take_flyer_turn(player& hero);
    void lay_flee_points();
    void remove_flee_points();
    void end_flight();
    void steer();
    void path_finding();

    // enemy_shooting.cpp
    void choose_bullet_target(player& hero);
    void wait_and_fire(const player& hero);
    void fire(const player& hero);
    bullet& shoot(bullet_type type, point from, double heading);
    void fire_aimed_volley(bullet_type type, point aim);
    void fire_shield(point aim);
    void fire_mortar();
    void fire_blast();
    void summon();
    void bullet_sound(const player& hero) const;
    void update_shot_counter();

    // enemy_damage.cpp
    void forecast_hit(const player& hero);
    void touch_hero(const player& hero);
    void meet_dash(const player& hero);
    void meet_flying_sword();
    void meet_returning_sword();
    void meet_deflected_bullet();
    void meet_retribution();
    void take_hit_if_struck(const player& hero);
    void clear_latches();

    // enemy_death.cpp
    void die_slowly();
    void bleed() const;
    void burst();
    void drop_health() const;
    void drop_orbs() const;
    void split() const;
    void leave_remains() const;
    void dismiss_companions();

    // enemy_pose.cpp
    void smooth_position();
    void shake_after_shot();
    void breathe();
    void grow_head();
    void place_head(const player& hero);
    void settle_depth();
    void face_as_walker(const player& hero);
    void face_as_flyer(player& hero);
    void turn_body_toward(player& hero);
    void offer_aim_point(const player& hero);

    // enemy_drawing.cpp
    sprite_style body_style() const;
    void draw_warning();
    void draw_summoning_line() const;
    bool head_shows() const;
};

/// The lengths of a combo at which a kill drops a heart.
constexpr bool combo_earns_health(int kills) {
    return kills == 6 || kills == 10;
}

} // namespace vantle
