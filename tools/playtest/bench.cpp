/*
 * Plays set scenes of the game in headless sessions and prints how much processor time their
 * frames take. A scene builds its own scene_bench, brings the hero to a room, starts the
 * stopwatch, plays and reports. The stopwatch sits in the pilot's two frame hooks, so frames count
 * only from start_timing on. run_bench goes through the scenes in turn and ends with one line of
 * JSON.
 */
#include "tools/playtest/bench.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/big_boss_death.h"
#include "bosses/boss_hook.h"
#include "core/game_system.h"
#include "enemies/enemy.h"
#include "platform/files.h"
#include "player/player.h"
#include "rooms/solid.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/tactics.h"
#include "tools/playtest/script.h"
#include "tools/playtest/staging.h"
#include "world/exit_sides.h"
#include "world/room_pools.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <ctime>
#include <iostream>

namespace vantle {
namespace {

/// Processor time, so that other programs on the machine do not count.
double milliseconds_used() {
    timespec now{};
    // This clock runs for the calling thread alone: work done on another thread is not in the
    // figures, nor is time spent asleep.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds per frame, as report picks them out of the sorted times.
struct timing {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

/// A fresh game, a hero that cannot die, and a stopwatch on its frames.
class scene_bench {
public:
    explicit scene_bench(const run_options& options) : session_(options) {}

    /// Runs until the room's doors and enemies are there.
    void go_to(room_id room) {
        jump_to_room(session_, room);
        // hero_is_ready is content with a room time above 125, so the second test makes the wait
        // longer.
        hands.wait_until([] { return hero_is_ready() && game().room_time > 250; }, patience);
    }

    /// From now on every frame is timed, or every one after which `counts` holds.
    void start_timing(bool with_pixels, std::function<bool()> counts = {}) {
        hands.before_frame = [this, with_pixels] {
            // Done before the clock is read, so the refill is not part of the measured time.
            game().player_hp = game().player_max_hp;
            began_ = milliseconds_used();
            return with_pixels;
        };
        hands.after_frame = [this, counts = std::move(counts)](bool /*drawn*/) {
            // Taken before `counts` is asked, so that the cost of the question stays out. `counts`
            // is asked after each frame and may therefore keep state from one frame to the next.
            const double took = milliseconds_used() - began_;
            if (!counts || counts()) times_.push_back(took);
        };
    }

    /// Plays `turn` until `done`.
    void play_until(const std::function<bool()>& done, const std::function<void()>& turn) {
        const std::int64_t limit = frame_number() + patience;
        while (!done()) {
            // The limit is looked at between turns only; a turn that has begun plays to its end.
            // While the hero is not ready, single frames pass so that `done` is soon asked again.
            if (frame_number() > limit) throw fatal_error("a scene did not come about");
            hero_is_ready() ? turn() : hands.wait(1);
        }
    }

    /// Hops about without a sword, so that the foes last.
    void dodge(int turns) {
        // Counts from the turns already taken: after 10 turns, dodge(25) runs up to turn 35. It
        // stops early when no foe is left, which also means that the turn below finds a foe to
        // dive at.
        const int last = moves.turns() + turns;
        play_until([&] { return moves.turns() >= last || !exists<enemy_parent>(); },
                   [&] {
                       first<player>()->knifes = 0;
                       moves.dive_into(*first<enemy_parent>());
                   });
    }

    timing report(std::string_view name) {
        // Also guards the indexing below, which needs at least one time.
        if (times_.empty()) throw fatal_error(fmt::format("no frame of {} was timed", name));
        std::ranges::sort(times_);
        // With 200 frames these are the sorted elements 100, 198 and 199; with a single frame all
        // three are element 0.
        const timing result{times_[times_.size() / 2], times_[times_.size() * 99 / 100],
                            times_.back()};
        fmt::print("{:<44}{:>6} frames  median {:.2f}  p99 {:.2f}  worst {:.2f} ms\n", name,
                   times_.size(), result.median, result.p99, result.worst);
        return result;
    }

private:
    // In frames, for the wait in go_to and for each call of play_until.
    static constexpr int patience = 100'000;

    headless_game session_;
    std::vector<double> times_;
    double began_ = 0;

public:
    // Members are built in the order they are declared, so these two must stay below session_, and
    // moves below hands, because each is made from the one before.
    pilot hands{session_};
    tactics moves{hands};
};

// Needs a hero in the room, since the places are chosen by their distance to him.
void add_enemies(std::initializer_list<enemy_kind> kinds) {
    for (const enemy_kind each : kinds) {
        point at;
        // Draws cell centres until one fits: column 5 and row 2 give 5.5 and 2.5 cells. The very
        // short line of sight tells whether the place is inside a block, and the hero must be at
        // least 60 away.
        do at = point{random_int(5, 18) + 0.5, random_int(2, 11) + 0.5} * cell_size;
        while (!in_sight(at, at + point{1, 1}) || first<player>()->distance_to(at) < 60);
        auto& foe = create<enemy>(at);
        foe.enemy_type = each;
        // One past the maximum, so that the foe is awake from the start.
        foe.wake_up = foe.wake_up_max + 1;
    }
}

// Takes the hero out of the first world's hub by a door. `before_confirm` runs when he already
// stands at the door, so a caller can start timing there and leave the walk out.
void leave_hub(scene_bench& bench, const std::function<void()>& before_confirm) {
    bench.go_to(hub_room_of(1));
    bench.play_until([] { return game().this_biome_time > 1000; }, [&] { bench.hands.wait(1); });
    bench.play_until([] { return first<player>()->overlapping<exit_sides>(); },
                     [&] { bench.moves.approach(*first<exit_sides>()); });
    bench.hands.wait(30);
    before_confirm();
    bench.hands.tap(pad_button::a);
    bench.hands.wait(240);
    if (game().is_hub_room) throw fatal_error("the door was not taken");
}

timing door_change(const run_options& options) {
    scene_bench bench{options};
    // The samples are the 2 frames of the tap and the 240 after it, 242 in all.
    leave_hub(bench, [&] { bench.start_timing(true); });
    return bench.report("a door change with its bats");
}

timing map_travel(const run_options& options) {
    scene_bench bench{options};
    leave_hub(bench, [] {});
    bench.hands.wait(100);
    destroy_all<enemy>();
    bench.hands.wait(200);
    bench.start_timing(true);
    bench.hands.tap(pad_button::y);
    bench.hands.wait(40);
    // Points back to where the hero came from: after leaving by the right side, the left arrow is
    // pressed.
    bench.hands.tap(arrow_for(opposite(game().last_exit_pos.value_or(side::left))));
    bench.hands.wait(40);
    bench.hands.tap(pad_button::y);
    bench.hands.wait(200);
    // The trip led back to the hub, so being there again proves that it was made.
    if (!game().is_hub_room) throw fatal_error("the map travel was not made");
    return bench.report("a map travel");
}

timing crowded_fight(const run_options& options) {
    using enum enemy_kind;
    scene_bench bench{options};
    game().bad_ending = true; // The second loop has a filter more.
    bench.go_to(ordinary_rooms_of(last_world).front());
    add_enemies({fly, fly_shotgun, fly_shotgun_2hp, sniper_line, small_fly, three_in_one_shotgun});
    bench.start_timing(true);
    bench.dodge(25);
    return bench.report("a crowded fight");
}

timing boss_volleys(const run_options& options) {
    scene_bench bench{options};
    game().bad_ending = true;
    bench.go_to(big_boss_room_of(last_world));
    bench.start_timing(true);
    bench.dodge(25);
    return bench.report("boss volleys under heat haze");
}

timing boss_death(const run_options& options) {
    scene_bench bench{options};
    bench.go_to(big_boss_room_of(2));
    // The fight itself is played but not counted; only frames that leave a big_boss_death behind
    // enter the times.
    bench.start_timing(true, exists<big_boss_death>);
    bench.play_until([] { return !exists<big_boss>(); },
                     [&] { bench.moves.dive_into(*first<big_boss>()); });
    bench.hands.wait_until([] { return !exists<big_boss_death>(); }, 2000);
    return bench.report("a boss's death");
}

void ten_flyers(const run_options& options) {
    using enum enemy_kind;
    scene_bench bench{options};
    bench.go_to(ordinary_rooms_of(1).front());
    // Clears the room's own enemies, so that the ten added next are the whole crowd.
    destroy_all<enemy>();
    add_enemies({fly, fly, fly, fly_shotgun, fly_shotgun, small_fly, small_fly, fly_shotgun_2hp,
                 shielder, summoner});
    // Once fewer than ten are left, frames no longer count, as they would make the figure look
    // better.
    bench.start_timing(false, [] { return count<enemy>() >= 10; });
    bench.dodge(20);
    bench.report("ten awake flyers, not drawn");
}

void landing_candidates(const run_options& options) {
    scene_bench bench{options};
    bench.go_to(big_boss_room_of(3));
    // They are laid in one frame and thinned in the next.
    bench.start_timing(false, [crowded = false]() mutable {
        // The exchange hands back the last frame's answer and stores this one's, which the right
        // side then reads. With 150, 40 and 30 candidates in a row, the first two frames count and
        // the third does not.
        return std::exchange(crowded, count<boss_hook_next>() > 100) || crowded;
    });
    bench.dodge(25);
    bench.report("a boss's candidates laid and thinned, not drawn");
}

double time_to_first_frame(const run_options& options) {
    const double began = milliseconds_used();
    // The session is a temporary, so building it, drawing one frame and tearing it down all fall
    // between the two clock readings.
    headless_game{options}.run(1, true);
    return milliseconds_used() - began;
}

double frames_a_second_undrawn(run_options options) {
    options.as_shipped = false; // The bot forks, which wants a single thread.
    const temporary_folder folder;
    const auto record = folder.path() / "record";
    // The bot plays first and untimed; only the replay of its recording is measured, so its
    // thinking does not count.
    if (run_bot(options, {.goal = bot_goal::world2, .record = record}) != 0)
        throw fatal_error("the bot made no recording");
    headless_game session{options};
    const double began = milliseconds_used();
    play_script(session, read_file(record).value_or(""), "record", std::cout);
    // For example, 12,000 frames in 4,000 ms make 3,000 a second.
    return static_cast<double>(frame_number()) * 1e3 / (milliseconds_used() - began);
}

} // namespace

int run_bench(const run_options& given) {
    run_options options = given;
    options.as_shipped = true;
    fmt::print("start to first frame, without a window: {:.0f} ms\n", time_to_first_frame(options));
    const timing fight = crowded_fight(options);
    double worst_p99 = fight.p99;
    // The fight is run apart because its median is reported too. The two scenes after this loop
    // print their figures but do not enter the worst p99.
    for (const auto scene : {door_change, map_travel, boss_volleys, boss_death})
        worst_p99 = std::max(worst_p99, scene(options).p99);
    ten_flyers(options);
    landing_candidates(options);
    const double fps = frames_a_second_undrawn(options);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Doubled braces print as single ones. Linux gives ru_maxrss in kilobytes, so 204,800 prints
    // as 200; it is the peak of the whole process, over all scenes.
    fmt::print(R"({{"worst_scene_p99_ms": {:.2f}, "fight_median_ms": {:.2f}, )"
               R"("headless_fps": {:.0f}, "peak_rss_mb": {}}})"
               "\n",
               worst_p99, fight.median, fps, usage.ru_maxrss / 1024);
    return 0;
}

} // namespace vantle
