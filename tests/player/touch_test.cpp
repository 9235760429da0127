/*
 * Feeds fingers, mouse and pad into a running game and checks how the on-screen stick and buttons
 * answer. Each test turns a room position into a screen position with to_screen, feeds it, runs
 * frames so that the objects can react, and then reads the hero, the controls or the game's input
 * flags. Fed input stays as it is until it is fed again, so tests that go on or loop lift the
 * finger and release buttons between steps. The arena serves all but the last test, which follows
 * the controls through real rooms and the loading screen.
 */
#include "player/control_target.h"
#include "player/player_hook.h"
#include "player/touch_buttons.h"
#include "player/touch_stick.h"
#include "screens/menu.h"
#include "screens/overlays.h"
#include "tests/player/arena.h"
#include "tests/screens/screen_test.h"

#include <functional>
#include <tuple>

namespace vantle {
namespace {

using touch = arena_test;

// Added to a room position, this gives the position to feed: room point (250, 60) is fed as (234,
// 51).
constexpr point to_screen{-16, -9};

TEST_F(touch, the_stick_comes_to_the_finger_from_the_rooms_first_touch_on) {
    const point base = first<mobile_stick>()->position();
    // The finger lands 120 pixels right of the stick. One frame later the stick has covered 96 of
    // them, so 24 are left between the two.
    feed::touch(0, base + point{120, 0} + to_screen);
    run();
    EXPECT_NEAR(first<mobile_stick>()->x, base.x + 96, tolerance);
    run();
    EXPECT_NEAR(hero().haxis, 0.192, tolerance);
    feed::lift(0);
    run();
    EXPECT_FALSE(hero().aiming());
}

TEST_F(touch, a_mouse_aims_exactly_along_its_drag_wherever_that_begins) {
    // The last two begin and end on the jump button, which a mouse player does not see.
    const point on_jump_button = first<jump_button>()->position();
    // Each pair is where the button goes down and how far the mouse then travels. An empty drag is
    // a plain click.
    const std::pair<point, point> drags[]{{{250, 60}, {-20, 0}},
                                          {{380, 120}, {0, -20}},
                                          {on_jump_button, {}},
                                          {on_jump_button - point{40, 40}, {40, 40}}};
    for (const auto& [from, drag] : drags) {
        feed::move_mouse(from + to_screen);
        feed::set_mouse_button(mouse_button::left, true);
        // Pressing alone must neither aim nor jump, even over the jump button, so this is checked
        // before the mouse moves.
        run(3);
        EXPECT_FALSE(hero().aiming()) << from.x;
        EXPECT_EQ(game().jump_press, 0) << from.x;
        feed::move_mouse(from + drag + to_screen);
        run(12);
        // An empty drag has no direction to compare with.
        if (drag != point{}) {
            EXPECT_NEAR(hero().direction_to(*first<control_target>()), direction_between({}, drag),
                        2);
        }
        EXPECT_FALSE(exists<player_hook>()) << from.x;
        feed::set_mouse_button(mouse_button::left, false);
        run(2);
    }
}

TEST_F(touch, a_drag_is_one_press_of_the_dpad) {
    // The directions do not split evenly at the diagonals: 30 already counts as up although it is
    // nearer to right, and 116 counts as left although it is nearer to up.
    const std::pair<double, bool input_state::*> drags[]{{20, &input_state::gamepad_dright},
                                                         {30, &input_state::gamepad_dup},
                                                         {116, &input_state::gamepad_dleft},
                                                         {270, &input_state::gamepad_ddown}};
    for (const auto& [direction, flag] : drags) {
        // The stick moves to the finger, so its position is read again for every drag.
        const point base = first<mobile_stick>()->position() + to_screen;
        feed::touch(0, base);
        run(2);
        feed::touch(0, base + along(direction, 40));
        int presses = 0;
        // The finger stays 40 pixels out for all 20 frames. A flag that followed the held finger
        // would be counted on many of them, not on one.
        for (int frame = 0; frame < 20; ++frame) {
            run();
            if (game().*flag) ++presses;
        }
        EXPECT_EQ(presses, 1) << direction;
        feed::lift(0);
        run(2);
    }
}

TEST_F(touch, the_buttons_show_only_to_a_finger_while_they_have_nothing_to_hint) {
    plug_pad();
    const auto finger = [] { feed::touch(0, {20, 20}); };
    // Builds a use that holds the throw first and touches second, so that the finger is the latest
    // input when the buttons are checked.
    const auto holding_a_throw_on = [finger](auto hold) {
        return [finger, hold] {
            hold(true);
            finger();
        };
    };
    const auto pad_x = [](bool down) { feed::set_pad_button(0, pad_button::x, down); };
    const auto right_button = [](bool down) { feed::set_mouse_button(mouse_button::right, down); };
    // The last value of each row says whether the buttons should show after that use.
    const std::tuple<const char*, std::function<void()>, bool> uses[]{
        {"keys", [this] { press(key::other); }, false},
        {"pad", [this] { press(pad_button::select); }, false},
        {"finger", finger, true},
        // The aim assist's label stands under the throw button while a throw is held.
        {"finger, with a throw held on the pad", holding_a_throw_on(pad_x), false},
        {"finger, with a throw held on the mouse", holding_a_throw_on(right_button), false}};
    for (const auto& [name, use, by_touch] : uses) {
        use();
        run(2);
        EXPECT_EQ(first<jump_button>()->shown, by_touch) << name;
        EXPECT_EQ(first<throw_button>()->shown, by_touch) << name;
        EXPECT_EQ(first<slow_button>()->shown, by_touch) << name;
        // Everything is released whichever row ran, since a throw still held would hide the
        // buttons in the rows after it.
        feed::lift(0);
        pad_x(false);
        right_button(false);
        run(2);
    }
}

TEST_F(touch, the_sticks_ring_stays_bright_once_the_finger_has_lifted) {
    feed::touch(0, {20, 20});
    run(2);
    feed::lift(0);
    run(2);
    const auto& stick = *first<mobile_stick>();
    // This layer posterises the picture, which would upset the brightness limit below.
    remove_layer("Effect_1");
    const bitmap& screen = draw();
    int bright = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            // Pixels count from the corner of the view, while the stick's position is in room
            // coordinates.
            const point at{x + visible_area.left, y + visible_area.top};
            if (!in_range(distance(at, stick.position()), 43.5, 45.5)) continue;
            const std::uint32_t p = screen.row(y)[x];
            // The weakest of the three colour channels must reach 200, so strong colours do not
            // pass for white. White at 0.8 gives at least 204 even over black.
            bright += std::min({p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff}) >= 200;
        }
    // The three white outlines are drawn at 0.8 whether a finger is on the screen or not.
    EXPECT_GT(bright, 200);
}

TEST_F(touch, the_slow_button_also_gives_the_count_that_takes_an_offer) {
    // The button is pressed while the cooldown is set, so the count must come from the press
    // itself and not from a bubble being ready.
    game().slow_cooldown = 10;
    run(20);
    hero_input{*this, hero_input::device::touch}.press_bubble();
    EXPECT_TRUE(run_until([] { return game().throw_press == throw_button::fires_at; }, 3));
}

struct touch_in_a_world : screen_test {};

TEST_F(touch_in_a_world,
       the_controls_stand_over_the_loading_screen_and_a_pad_sees_the_door_hint_unbroken) {
    game().runs = 1;
    jump_to_room(*session, room_hub);
    // Without this count the loop could pass with no hero ever present, and half of its checks
    // would prove nothing.
    int frames_with_hero = 0;
    // A finger is down all the while, so every control shows that has a hero to steer.
    for (feed::touch(0, {20, 20}); run(), loading_screen_shown();) {
        // The loop's condition runs a frame and then asks for the loading screen, so these checks
        // see only frames on which it is up.
        const bool hero = exists<player>();
        frames_with_hero += hero;
        ASSERT_EQ(first<jump_button>()->shown, hero);
        ASSERT_EQ(first<mobile_stick>()->visible, hero);
        ASSERT_TRUE(first<menu>()->visible);
    }
    EXPECT_GT(frames_with_hero, 50);
    feed::lift(0);

    jump_to_room(*session, room_upgrade_get);
    await_hero(*session);
    // A press on the pad takes over from the finger, which hides the buttons until the hint needs
    // them.
    press(pad_button::select);
    run_until([] { return game().room_time == 250; });
    EXPECT_FALSE(first<jump_button>()->shown);
    // The hero stands on the door it came in by, in a room with nothing to fight.
    for (int frame = 0; frame < 40; ++frame) {
        // The hint has to start on the very next frame and hold for 40 without a gap, hence a
        // check on each frame.
        run();
        EXPECT_TRUE(first<jump_button>()->shown) << frame;
    }
}

} // namespace
} // namespace vantle
