#pragma once

namespace vantle {

// The controller's steps that only dress a room. Each tests its own conditions.

/// Start-up: draws the scenery's random values.
void roll_scenery();
/// Picks how the next run's blocks are tiled.
void roll_block_variant();

void rain_on_title();
void release_title_bats();
void bob_castle();
void lay_decoration_lattice();
void pass_turn_pulse_to_scenery();
/// Clouds drift through every room of the second loop.
void gather_clouds();

} // namespace vantle
