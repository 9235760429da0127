#pragma once

#include "platform/instance.h"
#include "tools/playtest/bot/jump_map.h"
#include "tools/playtest/bot/pilot.h"

#include <vector>

namespace vantle {

/// Plays single turns in one room. Each call expects a hero that is ready.
class tactics {
public:
    explicit tactics(pilot& hands) : hands_(hands) {}

    /// One jump nearer to standing on `goal`.
    void approach(const instance& goal);
    /// One jump nearer to passing through `goal`.
    void dive_into(const instance& goal);
    /// Strikes one of `targets` or gets nearer to it, trying moves ahead so as not to be hurt.
    void attack(const std::vector<instance*>& targets);
    /// One move of the shortest way to have every button down at once. False, and a jump to see
    /// more of the room, if it knows of no way.
    bool work_on_puzzle();

    int turns() const { return turns_; }

private:
    void begin_turn();
    /// The jumps on offer, the most promising first.
    std::vector<move> jumps_by(const std::vector<int>& jumps_left) const;
    void jump_along(const std::vector<int>& jumps_left);
    bool has_jump_through(const jump_map::perch& from, const rect& area) const;

    pilot& hands_;
    jump_map map_;
    int turns_ = 0;
    int turns_without_a_hit_ = 0;
    std::vector<std::pair<int, point>> missed_throws_; ///< From which perch, at what.
};

/// About how far a sword gets in the turn in which it is thrown.
inline constexpr double throw_reach = 78;

} // namespace vantle
