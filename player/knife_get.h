#pragma once

#include "player/knife.h"

namespace vantle {

/// Rides on a lying sword and tells it whether the planned jump crosses it.
struct knife_col_minor : object<knife_col_minor> {
    handle<knife_get> creator;
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// A lying sword. It waits some turns, trembles through the last, and then flies back to the hero
/// a little after each landing.
struct knife_get : object<knife_get> {
    /// While this runs, the sword still whirls from the blow that stopped it.
    static constexpr int fast_spin_timer = 0;

    sword_type type = sword_type::normal;
    int time = 0;
    int turns_to_fly = 0;
    int move_time = 0; ///< Above 2 while it flies back.
    double fly_speed = 0.15;
    int on_pl_pt = 0; ///< Rises to 15 while it lies on the planned jump, else falls to 0.
    bool slow = false;
    handle<knife_col_minor> col_minor;

    double c_image_angle = 0; ///< Only the picture turns; the mask stays upright.
    bool spin = true;
    int rot = 1;
    double rotspeed = 30;
    int shake = 0; ///< Frames of trembling.
    double shk_x = 0;
    double shk_y = 0;
    int shake_time = 0; ///< Frames left of the quiver after sticking in a block.
    bool on_wall = false;
    double radius = 0; ///< Of the magnet's circle.

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_draw() override;

private:
    void work_magnet();
    void fly_back(const player& hero);
    void spin_in_place();
    bool lies_against_block() const;
    void tremble(const player& hero);
    void quiver();
    void choose_depth();
    void be_caught_by(player& hero);
};

} // namespace vantle
