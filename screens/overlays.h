#pragma once

namespace vantle {

/// Draws everything the controller lays over the room, and runs the clocks of those overlays.
void draw_overlays();

/// Winds back the overlays that play once in a room. The controller calls it at every room start,
/// before a world's kill count is cleared.
void reset_overlays();

/// A world's hub is hidden while its map is laid out. The hero is already there, and the touch
/// controls and the menu button stay above the cover.
bool loading_screen_shown();

} // namespace vantle
