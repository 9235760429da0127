#pragma once

namespace vantle {

/// Decides the room's enemies from the world and the difficulty level: fills
/// `enemies_spawn_seed` and sets `max_enemies`. Also records a new furthest world.
void fill_enemy_budget();

} // namespace vantle
