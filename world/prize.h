#pragma once

#include "platform/platform.h"

namespace vantle {

/// The reward of a puzzle room, which opens while every button is down.
struct prize : object<prize> {
    int create_time = 0;

    void on_create() override;
    void on_frame() override;
};

/// Keeps enemies out of the room that holds it.
struct puzzle_room_marker : object<puzzle_room_marker> {};

} // namespace vantle
