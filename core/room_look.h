#pragma once

namespace vantle {

/// Room start: the colour filters, the heat of a boss room and the world's tiles.
void apply_world_look();

/// Room start: the sky behind the castle hub and behind the title.
void choose_sky();

} // namespace vantle
