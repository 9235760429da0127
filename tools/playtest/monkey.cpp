/*
 * Soaks the game in random input until the wanted number of frames has been played. run_monkey
 * splits the frames into launches; each frame of a launch takes random input, one step of the game
 * and then a check of its state. One random generator serves input, saves and moves and goes on
 * from launch to launch, as do the counters that check fills. A broken rule leaves by an
 * exception, a hang by the alarm signal, and memory growth through the return value.
 */
#include "tools/playtest/monkey.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/save.h"
#include "platform/files.h"
#include "platform/input_feed.h"
#include "player/player.h"
#include "screens/pause_menu.h"
#include "tools/playtest/bot/pilot.h"
#include "tools/playtest/script.h"
#include "tools/playtest/staging.h"
#include "upgrades/catalogue.h"
#include "upgrades/upgrade_key.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <random>

namespace vantle {
namespace {

constexpr int frames_a_launch = 50'000;
constexpr int frames_between_moves = 3000;
constexpr int longest_without_hero = 12'000; // A slow world's loading screen fits in this.
constexpr int most_instances = 5000;
constexpr std::size_t most_heap_growth = 4 << 20;
// The alarm is set again at every thousandth frame, so a thousand frames must fit in this time.
// Otherwise SIGALRM arrives, which by default ends the process.
constexpr unsigned hang_seconds = 120;

class monkey {
public:
    explicit monkey(std::uint64_t seed) : dice_(seed) {}

    // Gives 0 to cases - 1, so roll(25) == 0 comes true about once in 25 calls. cases must be
    // above zero, as it divides.
    int roll(int cases) { return static_cast<int>(dice_() % static_cast<unsigned>(cases)); }

    /// Pure noise would spend its life in the pause menu, so most of it looks like play.
    void fidget() {
        if (roll(25) == 0) feed::set_pad_stick(0, roll(4) ? along(roll(360)) : point{});
        if (roll(12) == 0) click_pad(roll(3) ? pad_button::a : pad_button::x);
        if (roll(90) == 0) click_pad(pad_button::b);
        if (roll(exists<pause_menu>() ? 20 : 200) == 0)
            click_pad(static_cast<pad_button>(roll(pad_button_count)));
        if (roll(120) == 0) click_key();
        if (roll(150) == 0) use_mouse();
        if (roll(100) == 0) use_finger(roll(touch_count));
        // A missing pad comes back after about 100 frames and a present one leaves after about
        // 3000, so pad 0 is there most of the time.
        if (roll(pad_connected(0) ? 3000 : 100) == 0) replug(0);
        if (roll(2000) == 0) replug(roll(pad_slots));
        if (roll(window_has_focus() ? 2000 : 60) == 0) feed::set_focus(!window_has_focus());
    }

    // Only pad slot 0 gets a stick or buttons from this class, so the other slots need no release.
    // fidget plugs the pad in again later.
    static void let_go() {
        feed::disconnect_pad(0);
        feed::set_mouse_button(mouse_button::left, false);
        feed::set_mouse_button(mouse_button::right, false);
        for (int finger = 0; finger < touch_count; ++finger) feed::lift(finger);
        for (int each = 0; each < key_count; ++each) feed::set_key(static_cast<key>(each), false);
    }

private:
    point anywhere() { return {roll(screen_width + 40) - 20, roll(screen_height + 40) - 20}; }

    void click_pad(pad_button button) {
        feed::set_pad_button(0, button, true);
        if (roll(4)) feed::set_pad_button(0, button, false);
    }
    void click_key() {
        const auto which = static_cast<key>(roll(key_count));
        feed::set_key(which, true);
        if (roll(8)) feed::set_key(which, false);
    }
    void use_mouse() {
        feed::move_mouse(anywhere());
        feed::set_mouse_button(static_cast<mouse_button>(roll(2)), roll(4) == 0);
    }
    void use_finger(int finger) {
        if (roll(2)) feed::touch(finger, anywhere());
        if (roll(4)) feed::lift(finger);
    }
    static void replug(int slot) {
        if (pad_connected(slot)) return feed::disconnect_pad(slot);
        feed::connect_pad(slot, std::string{script_pad});
    }

    std::mt19937_64 dice_;
};

class soak {
public:
    explicit soak(const run_options& options) : options_(options), monkey_(options.seed) {}

    /// One start of the program, played until it is quit or `frames` have passed.
    std::int64_t launch(std::int64_t frames) {
        // Declared before the session, so the folder outlives the game that saves into it.
        const temporary_folder scratch;
        run_options options = options_;
        // Launch 0 keeps the given seed and launch 1 adds 4294967296, so each launch plays
        // differently from the same starting option.
        options.seed += static_cast<std::uint64_t>(launches_) << 32;
        if (options.home.empty()) options.home = scratch.path();
        // Launches 1, 3 and 5 get the advanced save; 0, 2 and 4 do not. It has to be written
        // before the session below opens.
        if (launches_++ % 2 == 1) write_advanced_save(options);

        headless_game session{options};
        std::int64_t played = 0;
        for (int since_move = 0; played < frames && !session.host().ended(); ++played) {
            if (played % 1000 == 0) alarm(hang_seconds);
            monkey_.fidget();
            session.run(1, monkey_.roll(40) == 0);
            check();
            if (++since_move > frames_between_moves && move_somewhere(session)) since_move = 0;
        }
        return played;
    }

    void report(std::int64_t frames, std::size_t heap_growth) const {
        fmt::print("{} frames in {} launches, by world {} {} {} {} {}; at most {} instances; "
                   "the heap grew by {} kB\n",
                   frames, launches_, by_world_[0], by_world_[1], by_world_[2], by_world_[3],
                   by_world_[4], peak_instances_, heap_growth >> 10);
    }

private:
    // Opens a session of its own, so that there is a game to fill in, and closes it on return,
    // before launch opens the next one on the same folder.
    void write_advanced_save(const run_options& options) {
        const headless_game session{options};
        auto& g = game();
        g.runs = 1 + monkey_.roll(9);
        g.max_world_reached = 1 + monkey_.roll(last_world);
        g.tutorial_played = true;
        g.bad_ending = monkey_.roll(2);
        for (int* bonus : {&g.meta_hp, &g.meta_knifes, &g.meta_slow_bubbles})
            *bonus = monkey_.roll(3);
        g.language = monkey_.roll(settings::max_languages + 1);
        save();
    }

    /// Noise never gets far by itself, so now and then it is put down in another room.
    bool move_somewhere(headless_game& session) {
        if (!hero_is_ready() || map_or_menu_open() || game().player_is_warping) return false;
        monkey::let_go();
        session.run(60);
        // The hero may have walked into a warp or a menu during those 60 frames. Returning true
        // gives this move up and starts the long wait anew, where false would try again on the
        // next frame.
        if (!hero_is_ready() || map_or_menu_open() || game().player_is_warping) return true;
        const auto room = static_cast<room_id>(1 + monkey_.roll(room_count()));
        // The pools are mostly ordinary rooms; bosses would be met too seldom.
        const std::array arenas{room_big_boss_1, room_big_boss_2, room_big_boss_3, room_big_boss_4};
        const room_id chosen = monkey_.roll(6) == 0 ? arenas.at(monkey_.roll(4)) : room;
        if (!world_of(chosen)) return false;
        take_upgrade(static_cast<upgrade_key>(monkey_.roll(upgrade_key_count)));
        jump_to_room(session, chosen);
        return true;
    }

    void check() {
        peak_instances_ = std::max(peak_instances_, count<instance>());
        ++by_world_.at(game().in_a_world() ? game().world : 0);
        const bool needs_hero = game().in_a_world() || current_room() == room_HUB_HUB;
        // Counts frames in a row: one frame with a hero, or outside the places that need one, sets
        // it back to zero.
        without_hero_ = needs_hero && !exists<player>() ? without_hero_ + 1 : 0;
        if (without_hero_ > longest_without_hero) fail("no hero");
        if (count<instance>() > most_instances) fail("instances pile up");
    }

    [[noreturn]] void fail(std::string_view what) const {
        throw fatal_error(fmt::format("{} in {}, launch {}, frame {}", what,
                                      name_of(current_room()), launches_, frame_number()));
    }

    run_options options_;
    monkey monkey_;
    int launches_ = 0;
    int without_hero_ = 0;
    int peak_instances_ = 0;
    std::array<std::int64_t, last_world + 1> by_world_{};
};

} // namespace

int run_monkey(const run_options& options, std::int64_t frames) {
    soak test{options};
    std::int64_t played = test.launch(std::min<std::int64_t>(frames, frames_a_launch));
    // Measured after the first launch, so what the game allocates once and keeps does not count as
    // growth.
    const std::size_t heap_when_warm = mallinfo2().uordblks;
    while (played < frames)
        played += test.launch(std::min<std::int64_t>(frames - played, frames_a_launch));
    alarm(0);

    // The max keeps the unsigned difference at zero when the heap has shrunk, where it would
    // otherwise wrap to a huge number.
    const std::size_t growth = std::max(mallinfo2().uordblks, heap_when_warm) - heap_when_warm;
    test.report(played, growth);
    // Growth of exactly 4 MiB still passes; one byte more gives exit code 1.
    return growth > most_heap_growth;
}

} // namespace vantle
