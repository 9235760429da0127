#pragma once

#include "platform/platform.h"
#include "upgrades/upgrade_key.h"

#include <optional>

namespace vantle {

struct player;

/// An upgrade or curse on offer. Taking one removes the others, so a group is a choice of one.
/// Whatever destroys an offer while the hero overlaps it gives the hero the upgrade.
struct upgrade_get : object<upgrade_get> {
    /// The frames of overlap after which the glow and the text box open.
    static constexpr int frames_to_open = 20;
    static constexpr double box_centre = 235;

    std::optional<upgrade_key> upgrade_name; ///< One placed by a room draws its own.
    std::optional<int> desc_line;            ///< The key's row of the text table.
    bool is_new = false;
    int time = 0;
    double depth_origin = 0;

    int player_col = 0; ///< Frames in a row under the hero.
    int text_timer = 0; ///< Characters of the description typed so far.
    double x_left_stretch = box_centre;
    double x_right_stretch = box_centre;

    void on_create() override;
    void on_frame() override;
    void on_destroy() override;
    void on_draw() override;

private:
    void appear();
    void wobble();
    void lie_against_block();
    void step_behind(const player& hero);
    void settle_keys();
    void take_when_confirmed(const player& hero);
    void show_key();

    void draw_new_mark() const;
    void open_box(const player& hero);
    void close_box();
    void draw_glow();

    point wobble_step{1, 0}; ///< The next nudge; it turns round each time.
    double bg_dir = 0;       ///< Where the glow's copies stand on their circle.
};

/// Puts out an offer with a key drawn from the pool.
void make_offer(point at, double depth);

/// The box that types an offer's name and description while the hero stands on the offer.
struct upgade_text_render : object<upgade_text_render> {
    handle<upgrade_get> creator;

    void on_draw() override;
};

/// The flash of a taken offer.
struct upgrade_caught : object<upgrade_caught> {
    void on_create() override;
    void on_frame() override;
    void on_animation_end() override;
};

} // namespace vantle
