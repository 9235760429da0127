#pragma once

#include "core/input.h"
#include "platform/platform.h"
#include "player/surface.h"

#include <optional>

namespace vantle {

struct player_hook;

/// The hero's timer that every landing arms. It reads 15 down to 0 over the 16 contact frames and
/// -1 at all other times; whatever moves "on the turn" watches it.
constexpr int turn_pulse = 0;
/// The hero's timer that paces the blinking while invulnerable.
constexpr int blink_timer = 1;
/// The hero's timer that, when it reads 1, turns a finished combo into a heal.
constexpr int combo_heal_timer = 3;
/// While this timer of the hero runs, a jump through an enemy does not hurt the enemy.
constexpr int dash_guard = 4;

/// The hero. It clings to a cell beside a block and moves only by flying to a landing contact. It
/// is made anew in every room, so whatever must outlast a room is kept by the controller.
struct player : object<player>, input_flags, solid_sides {
    static constexpr int usual_depth = 49;
    /// The rest count at which enemies take their step. A jump must wait until it is past.
    static constexpr int new_turn_rest = 15;
    /// A flight ends on its contact once the hero's box comes this close to it.
    static constexpr double snap_distance = 9;
    /// The share of the way to the world exit's centre that a jump into it covers each frame.
    static constexpr double portal_pull = 0.3;

    // The turn clock.
    int idle_time = 0; ///< Frames since the last landing ended; -1 during one, held in flight.
    int is_turn = 1;   ///< Alternates 1 and 2 under the two-moves rule; enemies act on 1.
    int turn = 0;      ///< Frames against a surface without a break, up to 5.
    int iframe = 0;    ///< Landings of invulnerability left.
    bool enemies_created = false;
    int throwed_time = 0;      ///< Counts down to the new landing spots after a throw.
    int throwed_time_wait = 0; ///< Counts down to when a jump may follow a throw.
    int slowed_time = 0;       ///< Frames for which a bubble has existed.
    double max_hook_distance = 0;
    double start_hook_distance = 0;

    // Clinging and flying.
    std::optional<side> land_direction;
    int y_sol_offset = 0;
    bool jumping = false; ///< From the first flight frame until the fourth contact frame.
    int jumping_time = 0;
    int land_time = 0;

    int knifes = 0; ///< Swords in hand.

    // Doors, portals and bubbles.
    bool on_door = false;
    bool door_ready = false;
    int is_exiting = 0; ///< Frames for which it stays hidden after taking a door.
    int world_exit_time = 0;
    int world_enter_time = 0;
    bool is_on_buble = false;

    // Parries and heals, which others report by starting these clocks.
    double deflection_time = 0; ///< A parried bullet starts it at 1.
    double def_x = 0;           ///< Where the parry's circle is drawn.
    double def_y = 0;
    int parry_2_time = 0;
    int health_part_time = 0; ///< A heal sets it to 60.
    bool guard_sounded = false;

    // The look.
    int time = 0;
    int start_time = 0;
    double c_image_xscale = 1; ///< The drawn scale, whose sign is the facing. The mask ignores it.
    double c_image_yscale = 1;
    int squash_time = 0;
    int throw_animation_time = 0;
    int flash_time = 0;
    colour flash_color = white;
    double circle_rad = 0;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;

    /// The stick is off centre.
    bool aiming() const { return haxis != 0 || vaxis != 0; }
    /// Lays a square of candidate spots as wide as the jump range; each then prunes itself.
    void lay_landing_spots() const;
    void start_throw_pose();
    /// Starts the flat-colour flash of 120 frames.
    void flash(colour shade);
    /// On the flash's bright frames, draws `part` (the hero or its eyes) in the flash's colour.
    void player_flash(const instance& part) const;

private:
    // player.cpp
    void cast_aim_ray() const;
    void show_or_hide();
    void read_input();

    // player_motion.cpp
    bool cling();
    void face_cursor(side surface);
    void feel_surfaces();
    void fly();
    void approach(const player_hook& contact);
    void spin_toward(const player_hook& contact);
    void stomp_on_landing() const;

    // player_turn_clock.cpp
    void pass_rest_milestones();
    void prepare_next_move() const;
    void call_enemies();
    void advance_rest();
    void begin_new_turn();
    void update_jump_range();
    void renew_spots_after_action();
    void recover_charge() const;

    // player_actions.cpp
    void note_door();
    void open_pause_menu_if_asked() const;
    void show_interact_hint() const;
    void cast_bubble_if_asked() const;
    bool has_use_for_bubble() const;
    void feel_bubble();
    void spin_into_world_exit();
    void spin_in_arrival_portal();

    // player_defence.cpp
    void show_heal();
    void heal_after_combo() const;
    void run_parry_clocks();
    void show_parry();
    void raise_dash_guard();
    void flash_on_motes();

    // player_look.cpp
    void squash();
    void choose_animation();
    void choose_resting_pose();
    void crouch();
    void loop_crouch();
    void hold_throw_pose();
    void draw_body() const;
    void draw_parry() const;
    void draw_ready_circle();
    sprite_style drawn_style() const;
};

} // namespace vantle
