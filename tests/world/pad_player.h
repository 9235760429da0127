/*
 * Gives the world tests a hero who is steered by pad input. leave_by relies on reach, reach on
 * jump_toward and that on jump_at, which swings the stick, presses the button and waits out the
 * flight. Frames pass during these calls, so references to objects that may vanish should not be
 * held across them.
 */
#pragma once

#include "player/hook_next.h"
#include "tests/support/world_test.h"
#include "world/exit_sides.h"
#include "world/map_player.h"

#include <map>

namespace vantle {

/// Gets about a room with the pad alone.
struct pad_player : world_test {
    pad_player() { plug_pad(); }

    static map_player& marker() { return *first<map_player>(); }
    static map_cell& this_cell() { return *marker().hero_cell; }
    // Null when that side has no door at the moment.
    static exit_sides* door(side wall) {
        for (auto& each : all<exit_sides>())
            if (each.side == wall) return &each;
        return nullptr;
    }

    void jump_at(point target) {
        feed::set_pad_stick(0, along(hero().direction_to(target)));
        run(25);
        press(pad_button::a);
        run(5);
        feed::set_pad_stick(0, {});
        run(85);
    }

    /// Jumps to the offered spot nearest to `goal`, shunning those it has tried before.
    void jump_toward(point goal) {
        // Each earlier try adds 15 to a spot close to the goal and 60 to one farther off. After
        // one try a spot 10 away costs 25 and one 40 away costs 100, so close spots are retried
        // sooner and the hero does not bounce between two far ones.
        const auto cost = [&](const hook_next& spot) {
            const double gap = distance(spot.position(), goal);
            return gap + (gap < 15 ? 15 : 60) * tried[{spot.x, spot.y}];
        };
        const hook_next* best = nullptr;
        for (const auto& spot : all<hook_next>())
            if (spot.visible && (!best || cost(spot) < cost(*best))) best = &spot;
        if (!best) return run(30);
        ++tried[{best->x, best->y}];
        jump_at(best->position() + turned({0, 8}, best->angle));
    }

    /// Until the hero stands on `goal`.
    [[nodiscard]] bool reach(const instance& goal) {
        tried.clear();
        for (int jump = 0; jump < 80 && !hero().overlaps(goal); ++jump)
            jump_toward(goal.box().centre());
        return hero().overlaps(goal);
    }

    /// Until the hero stands free in the next room.
    [[nodiscard]] bool leave_by(side wall) {
        if (!run_until([&] { return door(wall) && door(wall)->ready; }) || !reach(*door(wall)))
            return false;
        run(20);
        // Compares cells, not rooms, because two cells may share the same room.
        const map_cell* from = &this_cell();
        press(pad_button::a);
        if (!run_until([&] { return &this_cell() != from; }, 40)) return false;
        await_hero(*session);
        return true;
    }

    std::map<std::pair<double, double>, int> tried;
};

} // namespace vantle
