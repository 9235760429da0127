#pragma once

#include "core/side.h"
#include "platform/platform.h"

#include <optional>

namespace vantle {

struct player;

/// The prototype boss, which no room of the game holds. It lurches about, fires a huge burst every
/// few turns, and its death heals the hero and fills the room with enemies without end.
struct boss : object<boss> {
    /// Set to 60 by a turn or a sword; the boss moves during its first ten frames.
    static constexpr int move_window = 2;
    /// Set to 180 by a landing or a sword; the boss loses a point ten frames later.
    static constexpr int hit_window = 3;

    enum class burst_shape { cross, x, both };

    int hp = 6;
    int turn = 0;
    int dead_time = 0;

    void on_create() override;
    void on_frame_begin() override;
    void on_frame() override;
    void on_draw() override;
    void on_destroy() override;

private:
    double hsp = 0;
    double vsp = 0;
    double althsp = 0; ///< The drift across an upward or downward move.
    double altvsp = -4;
    std::optional<side> move_direction;
    burst_shape shoot_direction = burst_shape::cross;
    int damage = 0;  ///< Frames of the hero's current landing on it.
    int on_wall = 0; ///< Frames against a block.

    void run_death();
    void act(const player& hero);
    void take_turn();
    void fire_burst() const;
    void wrap_cycle();
    void lurch();
    void thud_against_blocks();
    void feel_landing(const player* hero);
};

} // namespace vantle
