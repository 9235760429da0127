#pragma once

#include "bosses/boss_identity.h"
#include "bosses/boss_parent.h"
#include "core/side.h"

#include <optional>

namespace vantle {

struct boss_hook;
struct boss_hook_next;
struct boss_traits;
struct jump;

/// The boss of a world; the world picks its row of `boss_table`.
///
/// It takes one turn for each of the hero's, and `move_turn` counts them round a cycle: look for a
/// place to go, wait, go there, fire, and perhaps some quiet turns. What a turn brings happens a
/// set number of frames into the rest that follows it.
struct big_boss : object<big_boss, boss_parent> {
    static constexpr int turn_to_look = 0;
    static constexpr int turn_to_move = 2;
    static constexpr int turn_to_shoot = 3;
    /// `time` at which the surging ghosts of the intro give way to the body.
    static constexpr int intro_length = 400;

    const boss_traits* traits = nullptr;
    boss_identity boss_id = boss_identity::gardener;
    int maxhp = 0;
    int starthpdraw = 0; ///< The x of the first pip of the health bar.

    int time = 0;      ///< The intro's clock: two counts a frame once the hero is there.
    int idle_time = 0; ///< Frames of rest since its last turn.
    /// Set to 3 by a throw that costs a turn; the boss takes its turn when it reads 1.
    int knife_turn = 0;

    handle<boss_hook_next> hook_next; ///< Where it will go at its next move.
    handle<boss_hook> my_hook;        ///< Where it is going now.
    /// Only the hook clears it, and never for the flyer, which has no place to land on.
    bool moving = false;
    std::optional<side> land_direction;

    void on_create() override;
    void on_room_start() override;
    void on_frame() override;
    void on_draw() override;
    void on_destroy() override;

    int max_turns() const;
    int bullets_to_shoot() const;
    /// Jumpers and the teleporter rest on blocks; the flyer hangs in the air.
    bool clings() const;

    /// While one lives, the boss collides with its footing and not with its whole body.
    class on_its_feet {
    public:
        explicit on_its_feet(big_boss& owner);
        ~on_its_feet() { owner_.mask = body_; }
        on_its_feet(const on_its_feet&) = delete;
        on_its_feet& operator=(const on_its_feet&) = delete;

    private:
        big_boss& owner_;
        sprite_id body_;
    };

private:
    int landing_time = 0; ///< Frames since it last changed place.
    int moving_time = 0;
    double fly_speed = 0;
    int dealing_damage = 0; ///< Frames for which the hero has stood on it.
    handle<jump> jump_eff;

    int attack_time = 0;
    std::optional<side> player_side; ///< Where the hero was at its last rest, seen from the boss.
    int damaged_time = 0;

    double ghost_surge = 1000;
    point shadow_point;
    int cst_imgindex = 0; ///< Image of the warning sign.

    // big_boss.cpp
    int points_lost() const { return maxhp - hp; }
    bool in_transit() const { return moving && clings(); }
    bool is_due(int turn, int rest_frame) const;
    void run_intro();
    void fight(const player& hero);
    void take_turn(const player& hero);

    // big_boss_movement.cpp
    void turn_to_spawn_point();
    void set_out_when_due();
    void head_for(const boss_hook_next& spot);
    void travel(const player& hero);
    void leap(const player& hero);
    void fade_away();
    void glide();
    void raise_dust();
    void notice_motion();
    void thud_on_landing() const;
    void escape_from(const player& hero);
    bool is_stood_on_by(const player& hero);
    void rest(const player& hero);
    void cling_to_blocks(const player& hero);
    void leave_rest_marks();

    // big_boss_volleys.cpp
    void shoot_when_due(const player& hero);
    void note_side_of(const player& hero);
    void fire(bullet_type type, point from, double toward, double scale = 1) const;
    void fire_fan(bullet_type type) const;
    void fire_aimed_burst(const player& hero) const;
    void fire_ring() const;
    void fire_wall(side hero_side) const;
    void fire_laser(const player& hero) const;

    // big_boss_damage.cpp
    void restore_health_for_the_fight();
    void weaken_when_due();
    void feel_contacts(const player& hero);
    void feel_thrown_sword();
    void feel_deflected_bullet();
    void let_counts_sink(const player& hero);
    void take_hit();
    void drop_orbs() const;
    void bleed() const;
    void drop_pip() const;
    void die();
    void leave_remains() const;

    // big_boss_drawing.cpp
    void move_shadow(const player& hero);
    void draw_surge();
    void trail_afterimages();
    bool warns_of_attack() const;
    void draw_red_flashes() const;
};

/// Where the world boss starts when the hero comes in from the opposite side.
struct big_boss_spawnpoint : object<big_boss_spawnpoint> {
    std::optional<vantle::side> side;
    bool anchors_made = false;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
