#include "player/touch_buttons.h"
#include "player/touch_stick.h"
#include "tests/player/arena.h"

namespace vantle {
namespace {

using touch = arena_test;

constexpr point to_screen{-16, -9};

TEST_F(touch, the_stick_comes_to_the_finger_from_the_rooms_first_touch_on) {
    const point base = first<mobile_stick>()->position();
    feed::touch(0, base + point{120, 0} + to_screen);
    run();
    EXPECT_NEAR(first<mobile_stick>()->x, base.x + 96, tolerance);
    run();
    EXPECT_NEAR(hero().haxis, 0.192, tolerance);
    feed::lift(0);
    run();
    EXPECT_FALSE(hero().aiming());
}

TEST_F(touch, a_drag_is_one_press_of_the_dpad) {
    const std::pair<double, bool input_state::*> drags[]{{20, &input_state::gamepad_dright},
                                                         {30, &input_state::gamepad_dup},
                                                         {116, &input_state::gamepad_dleft},
                                                         {270, &input_state::gamepad_ddown}};
    for (const auto& [direction, flag] : drags) {
        const point base = first<mobile_stick>()->position() + to_screen;
        feed::touch(0, base);
        run(2);
        feed::touch(0, base + along(direction, 40));
        int presses = 0;
        for (int frame = 0; frame < 20; ++frame) {
            run();
            if (game().*flag) ++presses;
        }
        EXPECT_EQ(presses, 1) << direction;
        feed::lift(0);
        run(2);
    }
}

TEST_F(touch, the_slow_button_also_gives_the_count_that_takes_an_offer) {
    game().slow_cooldown = 10;
    run(20);
    hero_input{*this, hero_input::device::touch}.press_bubble();
    EXPECT_TRUE(run_until([] { return game().throw_press == throw_button::fires_at; }, 3));
}

} // namespace
} // namespace vantle
