/*
 * Plays the game by pad, one decision at a time, until the goal is reached or a fatal_error ends
 * the run. The loop in play notices a new room, checks the limits and calls act, which picks the
 * first thing on a fixed list that applies and spends a turn or a wait on it. Moves inside a room
 * go through a tactics object made anew for each visit, and the pilot beneath it presses the
 * buttons and keeps the recording. run_bot sets this up, turns a fatal_error into the verdict, and
 * prints the tally.
 */
#include "tools/playtest/bot/bot.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "bosses/miniboss_table.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "platform/files.h"
#include "player/player.h"
#include "player/tutorial_orb.h"
#include "tools/playtest/bot/tactics.h"
#include "upgrades/health.h"
#include "upgrades/meta_upgrade.h"
#include "upgrades/upgrade_get.h"
#include "world/combat_trigger.h"
#include "world/exit_sides.h"
#include "world/map_cell.h"
#include "world/map_player.h"
#include "world/map_travel.h"
#include "world/prize.h"
#include "world/world_exit.h"

#include <fmt/format.h>

#include <chrono>
#include <set>

namespace vantle {
namespace {

// Frames that one visit to a room may last before play gives up.
constexpr int stuck_after_frames = 30'000;
// The run ends when the count goes above this, so at the 41st death.
constexpr int most_deaths = 40;
// When the room's turns reach this number, the prize is left and act goes on to the next thing on
// its list.
constexpr int turns_for_a_puzzle = 45;
// Per visit, so that a heart out of reach cannot hold the bot up for good.
constexpr int turns_for_a_heart = 6;
/// By this room time the doors stand and every offer and enemy has appeared.
constexpr int room_settled = 200;

struct tally {
    int rooms = 0;
    int deaths = 0;
    int offers = 0;
    int curses = 0;
    int puzzles = 0;
    int puzzles_left = 0;
    int combats = 0;
    int travels = 0;
    std::set<int> minibosses;
};

// Joins the instances of several kinds into one list, kind after kind. The bare pointers keep
// nothing alive, so callers gather them afresh for each turn.
template <class... Kinds>
std::vector<instance*> every() {
    std::vector<instance*> found;
    const auto add = [&found](auto range) {
        for (auto& each : range) found.push_back(&each);
    };
    (add(all<Kinds>()), ...);
    return found;
}

/// The bot wants hit points above all, and no curse that takes them.
int liking_for(const upgrade_get& offer) {
    using enum upgrade_key;
    constexpr std::array hurtful{curse_half_hp, do_or_die, zoro, blind_heal};
    constexpr std::array healing{heal, heal2, heal3, heal4, max_hp_up, max_hp_up_2, max_hp_up_3};
    // Gives 1 for a healing offer, -1 for a hurtful one and 0 for the rest: heal is 1, zoro is -1.
    return static_cast<int>(std::ranges::count(healing, offer.upgrade_name) -
                            std::ranges::count(hurtful, offer.upgrade_name));
}

class bot {
public:
    bot(headless_game& session, const bot_options& wishes) : hands_(session), wishes_(wishes) {}

    pilot& hands() { return hands_; }
    const tally& figures() const { return tally_; }

    void play() {
        while (!has_reached_goal()) {
            // Must come before the stuck test, because it resets room_entered_ when the room has
            // changed.
            notice_new_room();
            if (frame_number() - room_entered_ > stuck_after_frames)
                throw fatal_error(fmt::format("stuck in {}", name_of(current_room())));
            if (tally_.deaths > most_deaths) throw fatal_error("the bot keeps dying");
            act();
        }
    }

private:
    bool has_reached_goal() const {
        if (wishes_.goal == bot_goal::world2) return game().world == 2;
        // The logo room alone is not enough; the flag of the wanted ending must be set as well.
        return current_room() == room_logo &&
               (wishes_.goal == bot_goal::ending ? game().bad_ending : game().good_ending);
    }

    void notice_new_room() {
        // The exchange stores the present count and hands back the one seen last. Equal counts
        // mean the same visit, so entering the same room again is noticed when the count has
        // moved.
        if (std::exchange(visit_, room_starts()) == room_starts()) return;
        // What the old object had gathered about the last room, its turn count included, goes with
        // it.
        room_ = std::make_unique<tactics>(hands_);
        room_entered_ = frame_number();
        heart_turns_ = 0;
        ++tally_.rooms;
        // A death is counted here, at the next room start, so it counts once however many frames
        // the hero lay dead.
        if (std::exchange(dying_, false)) ++tally_.deaths;
        if (wishes_.verbose)
            fmt::print("frame {}: world {}, {}, {} hit points\n", frame_number(), game().world,
                       name_of(current_room()), game().player_hp);
    }

    // Does one thing and returns, so that play can check goal and limits before the next. The
    // order is a ranking: enemies come before hearts and offers, those before puzzles and combats,
    // and walking on comes last.
    void act() {
        const room_id room = current_room();
        // These rooms are handled before the test for a ready hero, which would otherwise keep the
        // bot waiting instead of pressing on.
        if (room == room_title || room == room_intro_intro || room == room_ending) {
            hands_.wait(30);
            return hands_.tap(pad_button::a);
        }
        // Once set, it holds for as long as there is no player, even if the hit points are full
        // again by then; a living hero clears it.
        dying_ = game().player_hp <= 0 || (dying_ && !exists<player>());
        if (!hero_is_ready() || game().room_time < room_settled) return hands_.wait(4);
        // The steps below expect the pad to steer the hero and not the map.
        if (game().map_toggle) return close_map();

        // traits points into miniboss_table, so the difference is the entry's index; the third
        // entry is listed as 3. The set keeps each number once.
        if (const auto* miniboss = first<boss_object>(); miniboss && miniboss->traits)
            tally_.minibosses.insert(
                static_cast<int>(miniboss->traits - std::data(miniboss_table)) + 1);
        if (exists<enemy_parent>()) return room_->attack(every<enemy_parent>());
        if (exists<tutorial_orb>()) return room_->attack(every<tutorial_orb>());
        // No enemy stands yet, but some are on their way, so the bot must not walk off.
        if (exists<enemy_spawner>()) return hands_.wait(4);
        if (wants_heart()) return room_->dive_into(*first<health>());
        if (exists<upgrade_get>()) return take_offer();
        // Being on the shard is enough, so there is nothing to press.
        if (const auto* shard = first<meta_upgrade>()) return stand_on(*shard, [] {});
        if (exists<prize>() && room_->turns() < turns_for_a_puzzle) return solve_puzzle();
        if (exists<combat_trigger>()) return start_combat();
        if (const auto* portal = first<world_exit>()) return room_->dive_into(*portal);
        if (game().is_big_boss_room) return await_portal();
        move_on();
    }

    bool wants_heart() {
        // The order matters: a turn is used up only when a heart exists and hit points are
        // missing. The counter answers yes at 0 to 5, hence six times.
        return exists<health>() && game().player_hp < game().player_max_hp &&
               heart_turns_++ < turns_for_a_heart;
    }

    /// Goes there, and once there does `then` and gives the game a moment.
    void stand_on(const instance& goal, const std::function<void()>& then) {
        // One approach per call; act comes back here until the hero overlaps the goal.
        if (!first<player>()->overlaps(goal)) return room_->approach(goal);
        then();
        hands_.wait(20);
    }

    void take_offer() {
        const upgrade_get* best = first<upgrade_get>();
        // Only a better offer replaces the choice, so the first wins a tie: likings 0, 1, 1 pick
        // the second.
        for (const auto& offer : all<upgrade_get>())
            if (liking_for(offer) > liking_for(*best)) best = &offer;
        // The icon is read now, since the offer may be gone after the tap.
        stand_on(*best, [&, is_curse = is_curse_icon(floored(best->image))] {
            hands_.tap(pad_button::b);
            if (!exists<upgrade_get>()) ++(is_curse ? tally_.curses : tally_.offers);
        });
    }

    void solve_puzzle() {
        room_->work_on_puzzle();
        if (!exists<prize>())
            ++tally_.puzzles;
        else if (room_->turns() == turns_for_a_puzzle)
            ++tally_.puzzles_left;
    }

    void start_combat() {
        // A handle and not a pointer, because frames pass during the tap and the pedestal may go;
        // it is tested again before the count.
        const handle<combat_trigger> pedestal = first<combat_trigger>();
        // Between two waves, the next comes only with a turn.
        if (pedestal->wave_started()) return room_->attack({});
        stand_on(*pedestal, [&] {
            hands_.tap(pad_button::b);
            tally_.combats += pedestal && pedestal->wave_started();
        });
    }

    /// The portal does not open under the hero's feet.
    void await_portal() {
        // Taking a turn without a target gets the hero off the spot.
        if (first<player>()->overlapping<world_exit_spawner>()) return room_->attack({});
        hands_.wait(10);
    }

    bool is_worth_a_visit(const map_cell& cell) const {
        // A boss cell calls for visits until it is resolved, whereas upgrade and puzzle cells
        // count as done once the hero has been there.
        if (cell.room_type == room_kind::boss) return cell.status != cell_status::resolved;
        return (cell.room_type == room_kind::upgrade || cell.room_type == room_kind::puzzle) &&
               std::ranges::none_of(been_to_,
                                    [&](const auto& each) { return each.get() == &cell; });
    }

    /// The way to the nearest cell that passes the test; the world boss's cell is a dead end.
    static std::vector<side> way_to(const std::function<bool(const map_cell&)>& is_goal) {
        // A breadth-first search in which one list is both the queue and the record of known
        // cells. Cells come up in order of distance, so the first match is the nearest. The caller
        // must have made sure that the marker and its cell exist.
        std::vector<std::pair<const map_cell*, std::vector<side>>> ways{
            {first<map_player>()->hero_cell.get(), {}}};
        for (std::size_t next = 0; next < ways.size(); ++next) {
            // A copy, because emplace_back below may move the list's elements.
            const auto [cell, way] = ways[next];
            // Index 0 is the hero's own cell, which is never an answer. This test stands before
            // the next one so that the boss's cell can be a goal though no way leads through it.
            if (next > 0 && is_goal(*cell)) return way;
            if (cell->room_type == room_kind::big_boss) continue;
            for (const side toward : {side::up, side::down, side::left, side::right}) {
                const map_cell* beside = cell->neighbour(toward);
                const auto is_known = [beside](const auto& each) { return each.first == beside; };
                if (beside && std::ranges::none_of(ways, is_known))
                    ways.emplace_back(beside, way).second.push_back(toward);
            }
        }
        return {};
    }

    void move_on() {
        const auto* marker = first<map_player>();
        if (!marker || !marker->hero_cell || game().this_biome_time <= early_rules_end)
            return hands_.wait(10);
        // Noted before the search, or the cell would become a goal again as soon as the hero had
        // left it.
        if (is_worth_a_visit(*marker->hero_cell)) been_to_.push_back(marker->hero_cell);
        auto way = way_to([this](const map_cell& cell) { return is_worth_a_visit(cell); });
        // With nothing left to visit, the world boss is next.
        if (way.empty())
            way =
                way_to([](const map_cell& cell) { return cell.room_type == room_kind::big_boss; });
        if (way.empty()) throw fatal_error("the map has no way on");

        std::size_t cleared = 0;
        // Counts the resolved cells at the start of the way. For right, right, up with only the
        // first two resolved, cleared is 2 and travel gets the two rights.
        for (const map_cell* cell = marker->hero_cell.get(); cleared < way.size(); ++cleared) {
            cell = cell->neighbour(way[cleared]);
            if (cell->status != cell_status::resolved) break;
        }
        // A single cleared cell is reached through the door like an uncleared one.
        if (cleared >= 2) return travel({way.data(), cleared});
        for (const auto& door : all<exit_sides>())
            if (door.side == way.front())
                return stand_on(door, [this] { hands_.tap(pad_button::a); });
        hands_.wait(10);
    }

    void travel(std::span<const side> way) {
        hands_.tap(pad_button::y);
        // If the map did not open, nothing is pressed and act decides again.
        if (!game().map_toggle) return;
        for (const side toward : way) {
            hands_.wait(25);
            hands_.tap(arrow_for(toward));
        }
        close_map();
        // visit_ still holds the count from before the trip, so a difference shows that a room has
        // started since.
        tally_.travels += visit_ != room_starts();
    }

    // The same button that shuts the map also confirms a trip, which is why travel ends with this
    // call.
    void close_map() {
        hands_.wait(25);
        hands_.tap(pad_button::y);
        hands_.wait(30);
    }

    pilot hands_;
    // Only a reference: the options must outlive the bot.
    const bot_options& wishes_;
    tally tally_;
    // Empty until the first notice_new_room, which play calls before act.
    std::unique_ptr<tactics> room_;
    int visit_ = 0;
    std::int64_t room_entered_ = 0;
    int heart_turns_ = 0;
    bool dying_ = false;
    std::vector<handle<map_cell>> been_to_;
};

void take_pictures(pilot& hands, headless_game& session, const std::filesystem::path& folder) {
    constexpr int frames_between = 500;
    create_directories(folder);
    // Draws only every 500th frame, which saves the cost of the others. This replaces any hooks
    // set before.
    hands.before_frame = [] { return frame_number() % frames_between == 0; };
    // The folder is copied but the session is not, so the session must outlive these hooks. Zeros
    // fill the number to seven digits, as in 0001234, so names sort by frame.
    hands.after_frame = [&session, folder](bool drawn) {
        if (!drawn) return;
        session.write_screen(folder /
                             fmt::format("{:07}_{}.png", frame_number(), name_of(current_room())));
    };
}

} // namespace

int run_bot(const run_options& options, const bot_options& wishes) {
    headless_game session{options};
    bot player_one{session, wishes};
    if (!wishes.shots.empty()) take_pictures(player_one.hands(), session, wishes.shots);

    const auto began = std::chrono::steady_clock::now();
    std::string verdict = "goal reached";
    bool failed = false;
    try {
        player_one.play();
    } catch (const fatal_error& fault) {
        verdict = fault.what();
        failed = true;
    }
    // Written after a failed run too, as the fault was caught above. A failure to write is thrown
    // to the caller.
    if (!wishes.record.empty() &&
        !replace_file(absolute(wishes.record), player_one.hands().record()))
        throw fatal_error("cannot write " + wishes.record.string());

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    const tally& sum = player_one.figures();
    fmt::print("seed {}: {} at frame {} in {:.0f} s; {} rooms, {} deaths, {} offers, {} curses, "
               "{} puzzles solved and {} left, {} combat rooms, {} map travels; minibosses {}\n",
               options.seed, verdict, frame_number(), took.count(), sum.rooms, sum.deaths,
               sum.offers, sum.curses, sum.puzzles, sum.puzzles_left, sum.combats, sum.travels,
               fmt::join(sum.minibosses, " "));
    // Becomes 0 when the goal was reached and 1 otherwise.
    return failed;
}

} // namespace vantle
