#include "tools/playtest/jump_graph.h"

#include "core/game_system.h"
#include "player/hook_next.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "rooms/moving_platform.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vantle {
namespace {

constexpr int longest_landing = 120;
/// No rule removes a spot older than this.
constexpr int settled_spot_age = 89;

/// The height and the heading of each moving platform.
using platform_poses = std::vector<std::pair<double, side>>;

platform_poses current_poses() {
    platform_poses poses;
    for (const auto& platform : all<moving_platform>())
        poses.emplace_back(platform.y, platform.dir);
    return poses;
}

void restore(const platform_poses& poses) {
    auto pose = poses.begin();
    for (auto& platform : all<moving_platform>()) std::tie(platform.y, platform.dir) = *pose++;
}

/// Sight is tested toward random points of the hero, so a grazing spot stays only now and then.
bool owes_its_life_to_luck(const hook_next& spot, const player& hero) {
    constexpr int reach = hook_next::sight_jitter;
    for (const point corner :
         {point{reach, reach}, {-reach, reach}, {reach, -reach}, {-reach, -reach}})
        if (on_line<parent_solid>(spot.position(), hero.position() + corner)) return true;
    return false;
}

class explorer {
public:
    explicit explorer(headless_game& session) : session_(session) {}

    std::vector<landing> explore(const std::vector<perch>& starts) {
        for (const perch start : starts) landing_on(start);
        for (std::size_t next = 0; next < landings_.size(); ++next) try_out(next);
        return landings_;
    }

private:
    /// With the platforms as they stand now.
    int landing_on(perch target) {
        const auto [entry, is_new] = known_.try_emplace(
            {target.at.x, target.at.y, target.angle, current_poses()}, landings_.size());
        if (is_new) {
            landings_.emplace_back().target = target;
            poses_before_.push_back(current_poses());
        }
        return entry->second;
    }

    /// A layout must not lean on the spots that rescue a stranded hero.
    std::vector<int> landings_on_offer() {
        std::vector<int> offered;
        for (const auto& spot : all<hook_next>())
            if (!spot.last_resort) offered.push_back(landing_on({spot.position(), spot.angle}));
        return offered;
    }

    void try_out(std::size_t index) {
        // Every landing is tried at the same hour, or the last room would go on to the ending.
        game().room_time = room_time_;
        restore(poses_before_[index]);
        const bool may_jump = land_hero(session_, landings_[index].target);
        const auto& hero = *first<player>();
        landings_[index].rest = hero.position();
        landings_[index].buried = hero.overlapping<parent_solid>() != nullptr;
        if (!may_jump || landings_[index].buried) return;

        // A quick player can take spots that are about to go, but nobody must depend on them.
        session_.run();
        landings_on_offer();
        while (exists<hook_next>() && first<hook_next>()->old <= settled_spot_age) session_.run();
        for (auto& spot : all<hook_next>())
            if (owes_its_life_to_luck(spot, hero)) spot.destroy();
        std::vector<int> lasting = landings_on_offer();
        landings_[index].jumps = std::move(lasting);
    }

    headless_game& session_;
    int room_time_ = game().room_time;
    std::vector<landing> landings_;
    std::vector<platform_poses> poses_before_;
    std::map<std::tuple<double, double, double, platform_poses>, int> known_;
};

} // namespace

bool land_hero(headless_game& session, perch on) {
    auto& hero = *first<player>();
    destroy_all<hook_next>();
    hero.move_to(on.at);
    create<player_hook>(on.at).angle = on.angle;
    for (int frame = 0; frame < longest_landing; ++frame) {
        session.run();
        if (!exists<player_hook>() && hero.idle_time > player::new_turn_rest) return true;
    }
    return false;
}

std::vector<landing> explore_jumps(headless_game& session, const std::vector<perch>& starts) {
    return explorer{session}.explore(starts);
}

std::vector<bool> leads_to(const std::vector<landing>& landings, std::vector<bool> marked) {
    for (bool grew = true; std::exchange(grew, false);)
        for (std::size_t from = 0; from < landings.size(); ++from)
            if (!marked[from] && std::ranges::any_of(landings[from].jumps,
                                                     [&](int to) -> bool { return marked[to]; }))
                marked[from] = grew = true;
    return marked;
}

} // namespace vantle
