#pragma once

#include "enemies/bullet_type.h"
#include "platform/platform.h"

#include <optional>

namespace vantle {

struct player;

/// Every projectile. Create one at the muzzle, then set its `type` and direction.
///
/// It speeds up only inside short move windows, which its launch and each of the hero's turns
/// open, and brakes to a stop between them.
struct bullet : object<bullet> {
    /// Opens a move window after a landing or a throw.
    static constexpr int turn_window = 0;
    /// Opens the move window of a bullet that was just fired. Two running windows cancel out.
    static constexpr int launch_window = 1;
    /// A laser lengthens while this runs.
    static constexpr int growth_timer = 2;
    /// The length of a laser at an x-scale of 1.
    static constexpr double laser_unit = 6;

    std::optional<bullet_type> type; ///< Without one it is a plain, somewhat slower shot.
    int damage = 1;
    handle<instance> creator;
    bullet_source creator_name = bullet_source::regular;
    int time = 0;
    int turns_alive = 0;
    bool landing_counted = false;

    // Motion.
    double move_time = 0; ///< Frames of move window whatever the timers say.
    double spd = 0;
    double accel = 1;
    double bullet_slow = 0;
    int exploder_wait = 0; ///< Frames for which a shot from a burst is sluggish.
    int anim_time = 0;
    bool slow = false; ///< Frozen in a bubble.

    // Hits.
    int check_time = 0;
    int collided_w_player = 0; ///< Only the first test of a contact can hurt...
    int deflect_time = 0;      ///< ...or deflect.
    int max_rebound = 4;
    int wall_rebound_count = 0;
    int wall_rebound_time = 0;
    bool hitwall = false; ///< It has met what ends it; a laser thins out from then on.
    bool hit_companion = false;
    bool deflected = false;       ///< Harmless to the hero, and harmful to his foes.
    bool laser_deflected = false; ///< Sent back by the hero as a laser, or turned by a bubble.
    handle<instance> nearest_enemy;
    handle<instance> nearest_boss;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_animation_end() override;
    void on_draw() override;
    void on_destroy() override;

    bool is_laser() const {
        return type == bullet_type::sniper2 || type == bullet_type::laser_line;
    }
    bool is_melee() const { return type == bullet_type::melee; }

private:
    /// A pellet, which a sword can turn and a bubble can pop.
    bool is_solid_shot() const { return !is_laser() && !is_melee() && type != bullet_type::ghost; }
    void head_toward(double heading) { angle = direction = normal_angle(heading); }

    // bullet.cpp
    void move_by_turns(const player& hero);
    void count_landing();
    bool window_timer_open(double turn_window_above = 0) const;
    bool may_move(const player& hero) const;
    void accelerate();
    void brake();
    bool breathes_in();
    void breathe();

    // bullet_lasers.cpp
    void breathe_as_laser();
    void lunge(const player& hero);
    void extend(const player& hero);
    void thin_out();
    void laser_particles() const;

    // bullet_hits.cpp
    void update_aim();
    void meet_bubble();
    void test_hits(player& hero);
    void strike_hero(const player& hero);
    void meet_parry_zone(player& hero);
    void meet_sword(player& hero);
    void turn_back();
    void answer_laser(player& hero);
    void meet_wall();
    void rebound();
    void shield_enemy();
    void make_impact_burst() const;
    void shatter();

    // bullet_drawing.cpp
    void choose_look();
    void draw_laser_ends() const;
};

} // namespace vantle
