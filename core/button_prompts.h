#pragma once

#include "platform/platform.h"

namespace vantle {

/// The pictures of the buttons that hints name, by their place on an Xbox pad.
struct button_prompts {
    sprite_id button_a;
    sprite_id button_b;
    sprite_id button_x;
    sprite_id button_y;
    sprite_id button_lb;
    sprite_id button_rb;
    sprite_id button_start;
    sprite_id button_select;
    sprite_id button_dpad;
    sprite_id button_lstick;
};

/// The set for the device in the player's hands: `joystick_icons().button_b`.
const button_prompts& joystick_icons();

} // namespace vantle
