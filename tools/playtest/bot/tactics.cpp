#include "tools/playtest/bot/tactics.h"

#include "bosses/boss_parent.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/shield.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "rooms/moving_platform.h"
#include "tools/playtest/lookahead.h"

namespace vantle {
namespace {

constexpr double hero_half_size = 7;
/// At or below this many hit points the bot also asks whether a move leaves it a way out.
constexpr int low_health = 3;
/// Turns without a hit after which the bot tries what takes long or costs a little.
constexpr int patience = 8;

rect grown(const rect& area, double by) {
    return {area.left - by, area.top - by, area.right + by, area.bottom + by};
}

bool passes_through(point from, point to, const rect& area) {
    constexpr int samples = 16;
    if (!area.overlaps(grown({from, to}, 1))) return false;
    for (int i = 1; i <= samples; ++i)
        if (area.contains(eased(from, to, static_cast<double>(i) / samples))) return true;
    return false;
}

bool can_throw_at(point from, const instance& target) {
    return game().throw_enabled && target.distance_to(from) < throw_reach &&
           in_sight(from, target.box().centre());
}

/// What is left to do about a target: its hit points and shield, or just its being there. A boss's
/// points weigh more.
int strength_of(const instance* target) {
    if (!target) return 0;
    if (const auto* foe = target->as<enemy>())
        return foe->dying() ? 0 : std::max(foe->hp, 0) + (foe->shield && !foe->shield->touched);
    if (const auto* foe = target->as<boss_parent>()) return 3 * std::max(foe->hp, 0);
    return 1;
}

/// An enemy that bursts into bullets when it dies, most of them aimed at the hero.
bool bursts(const instance* target) {
    const auto* foe = target->as<enemy>();
    return foe && foe->traits().explodes;
}

bool keeps_the_fight_going(const instance* target) {
    const auto* foe = target->as<enemy>();
    return foe ? foe->enemy_type == enemy_kind::summoner : target->is<boss_parent>();
}

struct outcome {
    bool taken = false;
    int hurt = 0;
    int harm_done = 0;
    bool cornered = false; ///< Every next move hurts.

    bool is_safe() const { return taken && hurt <= 0 && !cornered; }
    /// A hit that costs one hit point and leaves plenty.
    bool is_worth_a_scratch(int hit_points) const {
        return taken && harm_done > 0 && hurt == 1 && !cornered && hit_points - hurt > low_health;
    }
    int score() const { return taken ? harm_done - 10 * hurt - 8 * cornered : -1000; }
};

outcome play_and_judge(pilot& hands, const move& chosen, const std::vector<instance*>& targets) {
    const std::vector<handle<instance>> watched(targets.begin(), targets.end());
    const auto strength = [&] {
        int sum = 0;
        for (const auto& each : watched) sum += strength_of(each.get());
        return sum;
    };
    const int hit_points = game().player_hp;
    const int strength_before = strength();
    const bool taken = hands.play(chosen);
    return {taken, hit_points - game().player_hp, strength_before - strength()};
}

/// Trying a move ahead is what the bot's time goes on; a healthy hero can spare it for a jump that
/// nothing is near.
bool looks_harmless(const move& jump) {
    constexpr int healthy = 5;
    constexpr double a_bullets_turn = 70;
    const rect danger = grown({first<player>()->position(), jump.target}, a_bullets_turn);
    return game().player_hp >= healthy && !exists<boss_parent>() && !in_rect<bullet>(danger) &&
           !in_circle<enemy>(jump.target, a_bullets_turn);
}

bool is_cornered(pilot& hands, jump_map& map) {
    if (!hero_is_ready() || !exists<enemy_parent>()) return false;
    map.look_around();
    return std::ranges::none_of(map.perches()[map.here()].leads_to, [&](int to) {
        const move escape{.target = map.perches()[to].at};
        return on_a_copy([&] { return play_and_judge(hands, escape, {}); }).is_safe();
    });
}

} // namespace

void tactics::begin_turn() {
    // What was learnt goes stale: platforms move, and a grazing jump is offered only at times.
    const int memory = exists<moving_platform>() ? 10 : 40;
    if (turns_++ % memory == 0) map_.survey();
    map_.look_around();
}

std::vector<move> tactics::jumps_by(const std::vector<int>& jumps_left) const {
    std::vector<int> offered = map_.perches()[map_.here()].leads_to;
    // Shunning the places it has been to gets the bot out of any circle.
    std::ranges::stable_sort(
        offered, {}, [&](int to) { return 3 * jumps_left[to] + map_.perches()[to].visits; });
    std::vector<move> moves;
    moves.reserve(offered.size());
    for (const int to : offered) moves.push_back({.target = map_.perches()[to].at});
    return moves;
}

void tactics::jump_along(const std::vector<int>& jumps_left) {
    const auto moves = jumps_by(jumps_left);
    if (moves.empty())
        hands_.wait(20);
    else if (!hands_.play(moves.front()))
        map_.note_refusal(moves.front().target);
}

bool tactics::has_jump_through(const jump_map::perch& from, const rect& area) const {
    return std::ranges::any_of(from.leads_to, [&](int to) {
        return passes_through(from.at, map_.perches()[to].at, area);
    });
}

void tactics::approach(const instance& goal) {
    begin_turn();
    const rect area = grown(goal.box(), hero_half_size - 1);
    auto jumps_left = map_.jumps_to([&](const auto& perch) { return area.contains(perch.at); });
    for (int& jumps : jumps_left)
        if (jumps == 0) jumps = -jump_map::unreachable;
    jump_along(jumps_left);
}

void tactics::dive_into(const instance& goal) {
    begin_turn();
    const rect heart = grown({goal.position(), goal.position()}, 12);
    auto jumps_left =
        map_.jumps_to([&](const auto& perch) { return has_jump_through(perch, heart); });
    for (const int to : map_.perches()[map_.here()].leads_to)
        if (passes_through(first<player>()->position(), map_.perches()[to].at, heart))
            jumps_left[to] = -jump_map::unreachable;
    jump_along(jumps_left);
}

void tactics::attack(const std::vector<instance*>& targets) {
    begin_turn();
    const player& hero = *first<player>();
    std::vector<instance*> sought = targets;
    if (hero.knifes == 0 && exists<knife_get>()) sought = {first<knife_get>()};
    std::vector<instance*> hunted = sought;
    if (std::ranges::any_of(hunted, keeps_the_fight_going))
        std::erase_if(hunted, std::not_fn(keeps_the_fight_going));

    const std::vector<move> jumps = jumps_by(map_.jumps_to([&](const auto& perch) {
        return !perch.leads_to.empty() && std::ranges::any_of(hunted, [&](const instance* each) {
            return has_jump_through(perch, grown(each->box(), hero_half_size - 2)) ||
                   (hero.knifes > 0 && can_throw_at(perch.at, *each));
        });
    }));
    std::vector<move> strikes;
    std::ranges::copy_if(jumps, std::back_inserter(strikes), [&](const move& jump) {
        return std::ranges::any_of(sought, [&](const instance* each) {
            return passes_through(hero.position(), jump.target, grown(each->box(), hero_half_size));
        });
    });
    std::vector<move> long_throws;
    for (const instance* each : targets) {
        if (hero.knifes == 0 || !in_sight(hero.position(), each->box().centre())) continue;
        (can_throw_at(hero.position(), *each) ? strikes : long_throws)
            .push_back({move::action::throw_sword, each->box().centre()});
    }

    const auto strikes_an_exploder = [&](const move& strike) {
        return std::ranges::any_of(sought, [&](const instance* each) {
            if (!bursts(each)) return false;
            if (strike.does == move::action::throw_sword)
                return strike.target == each->box().centre();
            return passes_through(hero.position(), strike.target,
                                  grown(each->box(), hero_half_size));
        });
    };

    std::vector<std::pair<move, outcome>> tried;
    const auto foresee = [&](const move& candidate) {
        const auto known = std::ranges::find(tried, candidate, &std::pair<move, outcome>::first);
        if (known != tried.end()) return known->second;
        return tried
            .emplace_back(candidate, on_a_copy([&] {
                              hands_.before_frame = [] { return false; };
                              outcome seen = play_and_judge(hands_, candidate, sought);
                              if (seen.is_safe() && game().player_hp <= low_health)
                                  seen.cornered = is_cornered(hands_, map_);
                              return seen;
                          }))
            .second;
    };
    const auto choose = [&]() -> std::optional<move> {
        for (const move& each : strikes)
            if (foresee(each).is_safe() && foresee(each).harm_done > 0) return each;
        // Whatever keeps out of reach for long gets a sword that takes some turns to arrive.
        if (++turns_without_a_hit_ % patience == 0)
            for (const move& each : long_throws)
                if (foresee(each).is_safe()) return each;
        // An exploder that hovers by the hero cannot be struck without its burst landing a hit;
        // circling it never ends the fight, so a hero with points to spare takes the one hit.
        if (turns_without_a_hit_ >= patience)
            for (const move& each : strikes)
                if (strikes_an_exploder(each) && foresee(each).is_worth_a_scratch(game().player_hp))
                    return each;
        if (!jumps.empty() && map_.perches()[map_.here()].visits == 1 &&
            looks_harmless(jumps.front()))
            return jumps.front();
        for (const move& each : jumps)
            if (foresee(each).is_safe()) return each;
        for (const move& each : long_throws) foresee(each);
        if (tried.empty()) return std::nullopt;
        return std::ranges::max(tried, {}, [](const auto& each) { return each.second.score(); })
            .first;
    };

    const auto chosen = choose();
    if (!chosen) return hands_.wait(20);
    if (play_and_judge(hands_, *chosen, targets).harm_done > 0) turns_without_a_hit_ = 0;
}

} // namespace vantle
