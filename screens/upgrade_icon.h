#pragma once

#include "platform/platform.h"

#include <string_view>

namespace vantle {

/// The row of collected upgrades along the bottom of the map and the pause menu.
namespace upgrade_strip {
inline constexpr int step = 21;
inline constexpr int y = 238;
constexpr int x_of(int entry) {
    return 120 + step * entry;
}
} // namespace upgrade_strip

/// The hit area over one entry of the strip; pointed at, it types the upgrade's description.
struct upgrade_icon : object<upgrade_icon> {
    int id_n = 0;
    int text_timer = 0;
    double line_x2 = 0; ///< The far end of the line that leads to the description.

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    bool hovered() const;
    void describe(std::string_view text);
    void describe_in_wide_letters(std::string_view text) const;
};

/// The cursor that steps along the strip.
struct upgrade_ico_joystick : object<upgrade_ico_joystick> {
    void on_create() override;
    void on_frame() override;
    void on_animation_end() override;

private:
    void step_by(int entries);
};

/// Gives every collected upgrade its hit area, and the strip its cursor.
void rebuild_upgrade_icons();

} // namespace vantle
