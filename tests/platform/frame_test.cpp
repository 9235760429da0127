/*
 * Runs the frame loop with witnesses that append to one shared string, so that the order of a
 * whole frame can be compared as text. The fixture clears that string when a test starts and again
 * before each traced frame. The pacer is tested apart, on invented times and without the platform.
 */
#include "platform/device/frame_pacer.h"
#include "tests/platform/platform_test.h"

#include <functional>

namespace vantle {
namespace {

std::string trace;

/// Writes its letter and each handler that it runs into `trace`.
struct witness : object<witness> {
    char letter = '?';
    std::function<void()> in_frame_begin;
    std::function<void()> in_frame;

    // Each entry is three characters, such as "Ab ", so a prefix of 15 characters holds five
    // entries.
    void note(char handler) const { trace += {letter, handler, ' '}; }
    void on_frame_begin() override {
        note('b');
        if (auto act = std::exchange(in_frame_begin, {})) act();
    }
    void on_timer(int /*number*/) override { note('t'); }
    void on_frame() override {
        note('f');
        // The action is moved out of the member before it runs, so it happens once and may destroy
        // its own witness.
        if (auto act = std::exchange(in_frame, {})) act();
    }
    void on_frame_end() override { note('e'); }
    void on_draw() override { note('d'); }
    // While the handler runs, the instance must still be alive and a query must still find a
    // witness; otherwise the trace shows an exclamation mark.
    void on_destroy() override { note(exists<witness>() && alive() ? 'x' : '!'); }
    void on_room_start() override { note('r'); }
};

struct heir : object<heir, witness> {};

struct frame_loop : platform_test {
    frame_loop() { trace.clear(); }

    static witness& make(char letter, double depth = 0) {
        auto& made = create<witness>({}, depth);
        made.letter = letter;
        return made;
    }
    std::string frame() {
        trace.clear();
        run();
        return trace;
    }
};

TEST_F(frame_loop, a_new_instance_joins_from_the_next_phase) {
    auto& maker = make('A');
    maker.in_frame_begin = [] { make('B').timer[0] = 1; };
    // C arrives too late for its own on_frame but is still moved by its speed in this frame, so x
    // becomes 3. Its depth of 5 has it drawn before the two at 0.
    maker.in_frame = [] { make('C', 5).speed = 3; };
    EXPECT_EQ(frame(), "Ab Bt Af Bf Ae Be Ce Cd Ad Bd ");
    EXPECT_EQ(furthest<witness>({})->x, 3);
}

TEST_F(frame_loop, an_instance_can_ask_for_its_place_in_the_order) {
    auto& a = make('A');
    auto& b = make('B');
    make('C').run_right_after(a);
    make('D').run_right_before(b);
    make('E').run_first();
    EXPECT_EQ(frame().substr(0, 15), "Eb Ab Cb Db Bb ");
}

TEST_F(frame_loop, a_timer_rests_on_zero_for_one_frame_even_when_fractional) {
    auto& owner = make('A');
    owner.timer[3] = 2;
    owner.timer[11] = 2.5;
    // The timer of 2.5 goes to 1.5 and 0.5, then stops at 0 instead of -0.5, fires there and is -1
    // a frame later.
    for (const auto& [whole, fractional, fired] :
         {std::tuple{1, 1.5, 0}, {0, 0.5, 1}, {-1, 0.0, 1}, {-1, -1.0, 0}}) {
        EXPECT_EQ(std::ranges::count(frame(), 't'), fired);
        EXPECT_EQ(owner.timer[3], whole);
        EXPECT_EQ(owner.timer[11], fractional);
    }
}

TEST_F(frame_loop, a_removed_instance_is_gone_for_everyone_and_its_handle_stays_empty) {
    auto& doomed = make('A');
    const handle<witness> kept = doomed;
    doomed.in_frame = [&] {
        doomed.destroy();
        doomed.destroy();
    };
    EXPECT_EQ(frame(), "Ab Af Ax ");
    make('B'); // Takes the freed slot.
    EXPECT_FALSE(kept);
    EXPECT_EQ(count<witness>(), 1);
}

TEST_F(frame_loop, a_query_for_a_kind_finds_its_heirs_oldest_first) {
    auto& older = create<heir>();
    make('B');
    EXPECT_EQ(first<witness>(), &older);
    EXPECT_EQ(count<witness>(), 2);
    EXPECT_EQ(count<heir>(), 1);
    EXPECT_EQ(older.own_kind().name, "heir");
}

TEST(frame_pacer, holds_sixty_frames_a_second_and_does_not_race_after_a_stall) {
    using namespace std::chrono_literals;
    const frame_pacer::clock::time_point start{};
    frame_pacer pacer{start};
    auto now = start;
    for (int frame = 0; frame < 600; ++frame) now = pacer.next_frame(now + 3ms, 1.0 / 60);
    EXPECT_LT(abs(now - start - 10s), 1ms);

    // A pacer that kept to its old schedule would return at once here to catch up on the two lost
    // seconds.
    now = pacer.next_frame(now + 2s, 1.0 / 60);
    EXPECT_GT(pacer.next_frame(now + 1ms, 1.0 / 60) - now, 16ms);
}

} // namespace
} // namespace vantle
