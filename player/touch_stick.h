#pragma once

#include "platform/platform.h"

namespace vantle {

/// The floating on-screen stick; its position is its base. The controller makes one in every room.
struct mobile_stick : object<mobile_stick> {
    /// The knob keeps its last place when the finger comes back to the base.
    point knob;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

    /// Where the hero aims. A pad's stick turns the knob too.
    double aim_direction() const { return direction_to(knob); }
    /// The knob comes along, so the aim keeps its direction until the new drag gives it one.
    void move_base(point to);

private:
    void turn_knob();
};

/// Where a finger is, in room coordinates. The controller makes and moves these.
struct swipe_parent : object<swipe_parent> {
    void on_create() override;

protected:
    /// The collected upgrade under the finger, while a menu shows them; moves their cursor to it.
    bool point_at_upgrade_icon() const;
};

/// The left-hand touch point, which works the stick.
struct swipe_0 : object<swipe_0, swipe_parent> {
    /// Menu buttons take a touch only while this is 0.
    int title_touch_interval = 20;
    int moving_time = 0; ///< Frames off the stick's base without a break.

    void on_frame() override;

private:
    void park();
    void begin_touch(mobile_stick* stick);
    void press_dpad(const mobile_stick& stick) const;
};

/// The right-hand touch point, which presses the buttons.
struct swipe_1 : object<swipe_1, swipe_parent> {
    void on_frame() override;
};

} // namespace vantle
