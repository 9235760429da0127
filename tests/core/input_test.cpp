/*
 * Feeds raw pad, touch, mouse and key events to the running game and checks what it makes of them.
 * Events are read when frames run, so each change is followed by at least one frame before
 * anything is checked. The last device used decides which button pictures appear and whether the
 * pointer is shown.
 */
#include "core/button_prompts.h"
#include "platform/files.h"
#include "player/touch_buttons.h"
#include "tests/support/world_test.h"

namespace vantle {
namespace {

using controls = world_test;

TEST_F(controls, a_pad_in_any_slot_is_found_and_may_leave) {
    feed::connect_pad(3, "Sony DualShock 4");
    run(4);
    EXPECT_EQ(game().gamepad_id, 3);
    feed::set_pad_button(3, pad_button::x, true);
    run();
    EXPECT_TRUE(game().gamepad_hold_x);
    EXPECT_EQ(joystick_icons().button_a, spr_playstation_x);

    feed::disconnect_pad(3);
    // The button was never released, so losing the pad has to clear the held flag as well.
    run();
    EXPECT_EQ(game().gamepad_id, no_gamepad);
    EXPECT_FALSE(game().gamepad_hold_x);
}

TEST_F(controls, a_held_stick_moves_a_menu_once) {
    plug_pad();
    feed::set_pad_stick(0, {-0.8, -0.6});
    input_flags reader;
    int lefts = 0;
    for (int frame = 0; frame < 20; ++frame) {
        run();
        reader.get_input();
        // The stick stays put for all 20 frames, yet left is reported once. Up is never reported,
        // as 0.8 sideways outweighs 0.6 upwards.
        lefts += reader.kleft;
        EXPECT_FALSE(reader.kup);
    }
    EXPECT_EQ(lefts, 1);
}

TEST_F(controls, the_first_tap_on_a_button_counts) {
    start_in_cleared_room(room_5_4);
    feed::touch(0, first<jump_button>()->position() - point{16, 9});
    run(2);
    feed::lift(0);
    // The finger is already off the button, so a tap of two frames must be remembered until the
    // press is handled.
    EXPECT_TRUE(run_until([] { return game().jump_press > 0; }, 3));
}

TEST_F(controls, a_mouse_drag_goes_on_aiming_over_the_buttons_side) {
    start_in_cleared_room(room_5_4);
    play("mouse 200 120\nmouse left down\nwait 5\nmouse 380 120\nwait 10");
    EXPECT_GT(hero().haxis, 1.5);
    EXPECT_TRUE(session->machine().pointer_shown);
    EXPECT_EQ(joystick_icons().button_b, spr_bt_R);

    play("mouse left up\nwait 2\npad lb down\nwait 15\nstick -1 0\nwait 2");
    EXPECT_EQ(hero().haxis, -1);
    EXPECT_FALSE(session->machine().pointer_shown);
}

TEST_F(controls, window_keys_tilt_the_view_flip_fullscreen_and_take_pictures) {
    play("key left down\nwait 5\nkey c down\nwait 90\nkey c up\nwait 5");
    EXPECT_EQ(camera().angle, -90);
    EXPECT_TRUE(session->machine().fullscreen);
    press(key::f11);
    EXPECT_FALSE(session->machine().fullscreen);
    press(key::f12);
    run(2);
    EXPECT_TRUE(file_exists(save_path("Vantle_1.png")));
    EXPECT_TRUE(file_exists(save_path("VANTLE_1.png")));
}

} // namespace
} // namespace vantle
