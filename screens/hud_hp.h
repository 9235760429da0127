#pragma once

#include "platform/platform.h"

#include <array>

namespace vantle {

/// The panel in the top-left corner: hit points, swords in hand and the slow charge.
struct hud_hp : object<hud_hp> {
    static constexpr int wobble_timer = 0;
    static constexpr int full_charge_timer = 2;
    static constexpr int most_swords = 6;
    static constexpr point rest_position{12, 10};

    /// Frames left of the shake that says the charge is too low for a bubble.
    int not_enough_time = 0;
    /// Length of the bar that trails behind lost hit points.
    double orange_seg = 0;
    /// Offsets of the sword icons, which leave the screen with a throw.
    std::array<point, most_swords> swords;
    int anim_time = 0;

    void on_create() override;
    void on_timer(int number) override;
    void on_frame() override;
    void on_draw() override;

private:
    void shake();
    void draw_health_bar();
    void draw_health_numbers() const;
    void draw_swords(int in_hand);
    void draw_bubble_slots() const;
    void draw_charge_gauge() const;
    void draw_gauge_column(double length, colour ink) const;
    void draw_gauge_ticks(int ticks, colour ink, double opacity) const;
};

// These do nothing in a room without a HUD.
void hud_show_hit();
void hud_show_combo_heal();
void hud_show_not_enough_charge();
void hud_show_charge_caught();

} // namespace vantle
