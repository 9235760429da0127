#pragma once

#include "platform/platform.h"

namespace vantle {

/// The hit area over one entry of the strip of collected upgrades; it types the description.
struct upgrade_icon : object<upgrade_icon> {
    int id_n = 0;
};

/// The cursor that steps along the strip of collected upgrades.
struct upgrade_ico_joystick : object<upgrade_ico_joystick> {};

} // namespace vantle
