/*
 * Searches for the shortest run of moves that ends with the buttons down together, and plays the
 * first move of it. The search goes breadth first over positions made of the hero's perch, the
 * sword and the turns left on each button. A plan is not kept: every turn looks at the room again
 * and plans anew, so a move that went wrong is simply planned around. Throws that missed are
 * remembered and left out of later plans.
 */
#include "tools/playtest/bot/puzzle_plan.h"

#include "player/knife_get.h"
#include "player/player.h"
#include "tools/playtest/bot/tactics.h"
#include "world/button.h"

#include <compare>
#include <set>

namespace vantle {
namespace {

constexpr std::size_t most_buttons = 8;

struct plate {
    point at;
    int perch;
    int max_turns;
};

struct position {
    int perch = 0;
    bool has_sword = false;
    std::array<std::int8_t, most_buttons> turns_left{}; ///< 0 for a button that is up.

    // `std::set` needs this order. The countdowns take part in it, so coming back to a perch with
    // other turns left counts as a new position.
    auto operator<=>(const position&) const = default;
};

/// A turn passes with the hero on `from.perch`, and `struck` is hit by the sword.
position after_turn(position from, const std::vector<plate>& plates, const plate* struck) {
    for (std::size_t i = 0; i < plates.size(); ++i) {
        // `from.perch` is where the turn ends, so a jump onto a plate gives it its full count at
        // once.
        if (plates[i].perch == from.perch || &plates[i] == struck)
            from.turns_left[i] = static_cast<std::int8_t>(plates[i].max_turns);
        else
            count_down(from.turns_left[i]);
    }
    return from;
}

} // namespace

std::vector<move> plan_puzzle(const jump_map& map, const throw_test& can_throw) {
    std::vector<plate> plates;
    position start{.perch = map.here(), .has_sword = first<player>()->knifes > 0};
    for (const auto& each : all<button>()) {
        // A pushed button with `max_turns` 5 and `turn` 2 has 3 turns left. `at` throws if the
        // room has more than `most_buttons`.
        start.turns_left.at(plates.size()) =
            static_cast<std::int8_t>(each.pushed ? each.max_turns - each.turn : 0);
        plates.push_back({each.position(), jump_map::index_of(each.position()), each.max_turns});
    }

    struct step {
        position reached;
        std::size_t came_from;
        move by;
    };
    // Both the queue and the way back: entries are never removed, so `came_from` stays valid, and
    // index 0 is the start.
    std::vector<step> steps{{start, 0, {}}};
    std::set<position> seen{start};
    for (std::size_t next = 0; next < steps.size(); ++next) {
        // A copy, since `reach` can grow `steps` and move its entries.
        const position now = steps[next].reached;
        // Only the slots in use are tested; the rest stay 0 and would fail.
        if (std::all_of(now.turns_left.begin(), now.turns_left.begin() + std::ssize(plates),
                        [](int left) { return left > 0; })) {
            std::vector<move> plan;
            for (std::size_t at = next; at != 0; at = steps[at].came_from)
                plan.insert(plan.begin(), steps[at].by);
            return plan;
        }
        const auto reach = [&](const position& then, const move& by) {
            if (seen.insert(then).second) steps.push_back({then, next, by});
        };
        for (const int to : map.perches()[now.perch].leads_to)
            reach(after_turn({to, now.has_sword, now.turns_left}, plates, nullptr),
                  {.target = map.perches()[to].at});
        for (const plate& each : plates)
            if (now.has_sword && each.perch != now.perch && can_throw(now.perch, each.at))
                reach(after_turn({now.perch, false, now.turns_left}, plates, &each),
                      {move::action::throw_sword, each.at});
    }
    return {};
}

bool tactics::work_on_puzzle() {
    begin_turn();
    const auto plan = plan_puzzle(map_, [this](int perch, point target) {
        const point from = map_.perches()[perch].at;
        return distance(from, target) < throw_reach && in_sight(from, target) &&
               !std::ranges::count(missed_throws_, std::pair{perch, target});
    });
    if (plan.empty()) {
        jump_along(map_.jumps_to([](const auto& perch) { return perch.visits == 0; }));
        return false;
    }
    const move& next = plan.front();
    const bool taken = hands_.play(next);
    if (next.does == move::action::jump) {
        if (!taken) map_.note_refusal(next.target);
    } else if (const auto* aimed_at = nearest<button>(next.target);
               aimed_at && (!taken || !aimed_at->pushed || aimed_at->turn > 1)) {
        // A button that was down before the throw and has a `turn` above 1 was not pushed anew, so
        // that is a miss too.
        missed_throws_.emplace_back(map_.here(), next.target);
    }
    return true;
}

} // namespace vantle
