/*
 * Supplies empty bodies for these functions, so a call returns at once and creates nothing.
 */
#include "enemies/bullet_effects.h"
#include "enemies/enemy_spawner.h"

namespace vantle {

void lay_spawner_lattice() {}
void lay_spawner_lattice(const std::function<std::optional<enemy_kind>()>&) {}
void lay_combat_lattice() {}
void add_exploders() {}
void scatter_debris(double, double, double) {}

} // namespace vantle
