#pragma once

#include "enemies/enemy_kind.h"
#include "platform/platform.h"

#include <functional>
#include <optional>

namespace vantle {

/// One cell where an enemy might appear. Whole lattices are laid at once and cull themselves; each
/// survivor makes one enemy, at a moment of its own, if there is still room for one.
struct enemy_spawner : object<enemy_spawner> {
    static constexpr int budget_timer = 0;

    /// The kind it makes in a combat room or beside a boss; the creator may overwrite it.
    std::optional<enemy_kind> forced_type;
    int time = 0;
    int max_enemies_cr = 0; ///< A lattice laid in mid-fight adds one enemy at most.

    void on_create() override;
    void on_frame_begin() override;
    void on_frame() override;

private:
    bool has_footing() const;
    bool is_crowded() const;
    bool is_over_budget() const;
    void spawn() const;
};

/// Lays a spawner on every cell of the play area (x 110 to 390, y 10 to 250).
void lay_spawner_lattice();

/// The same for a boss: each spawner's forced kind is a fresh result of `pick_kind`.
void lay_spawner_lattice(const std::function<std::optional<enemy_kind>()>& pick_kind);

/// A wave of a combat room: plain walkers and flyers, on rows y 50 to 210.
void lay_combat_lattice();

} // namespace vantle
