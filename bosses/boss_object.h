#pragma once

#include "bosses/boss_parent.h"
#include "core/side.h"

#include <optional>

namespace vantle {

struct miniboss_kind;
struct teleport_point;

/// A miniboss. It draws its kind, a row of `miniboss_table`, from those its world has left.
///
/// It floats, and takes one turn for each of the hero's. `move_turn` counts them round a cycle:
/// warn, fire, lay teleport points, glide to one, with quiet turns between by kind. A hit sends it
/// straight to the laying turn.
struct boss_object : object<boss_object, boss_parent> {
    /// Set to 7 by a throw that costs a turn; the miniboss takes its turn when it reads 1.
    static constexpr int throw_poke = 1;
    static constexpr int turn_to_shoot = 2;
    /// `life_time` at which it has grown to its size.
    static constexpr int full_grown = 170;

    const miniboss_kind* traits = nullptr; ///< Null until its second frame.
    int max_hp = 2;
    int life_time = 0; ///< Frames with a hero in the room.
    int move_time = 0; ///< Frames into the glide; it takes no turn meanwhile.
    handle<teleport_point> move_to_inst;

    void on_create() override;
    void on_frame() override;
    void on_frame_end() override;
    void on_draw() override;
    void on_destroy() override;

private:
    int tlp_create = 0; ///< Frames into the laying turn.
    int shoot_time = 0; ///< Frames into the volley turn.
    int is_moving = 0;  ///< Frames since the move sound began.
    std::optional<side> player_direction;
    double player_point_direction = 0;

    int almost_died = 0;        ///< Frames spent at the last hit point.
    int custom_image_index = 0; ///< The body's animation, in half-frames.
    double mask_y = 0;          ///< Where the front layer and the eyes are.
    int dest_y = 0;             ///< How far the front layer is tugged up in this frame.
    bool last_tug_up = false;
    bool eyes_open = false;
    int ready_flick = 0;
    point shadow_point;

    // boss_object.cpp
    void draw_kind();
    void grow();
    void fight(const player& hero);
    void face(const player& hero);
    void take_turn(const player& hero);

    // miniboss_movement.cpp
    void lay_points_when_due();
    void lay_points();
    void lay_square_of_points();
    void lay_points_away_from_hero();
    void glide_when_due();
    void wrap_cycle();
    void escape_from(const player& hero);
    void sound_movement();

    // miniboss_volleys.cpp
    void shoot_when_due(const player& hero);
    void fire_volley(const player& hero) const;
    void fire(double toward, double longest_window, int layers_in_front) const;

    // miniboss_damage.cpp
    void weaken_when_due();
    bool feel_contacts(const player& hero);
    void feel_thrown_sword();
    void feel_deflected_bullet();
    void settle_bullet_count();
    void take_hit();
    void jolt();
    void die();

    // miniboss_drawing.cpp
    void trail_front_layer();
    int body_image() const;
    bool blinked_on() const;
    void draw_body(point offset, double at_image, const sprite_style& look) const;
    void draw_eyes();
    void trail_afterimages();
    void draw_frozen_look() const;
    void draw_last_point_flash() const;
    void draw_warning();
    void draw_pips() const;
};

} // namespace vantle
