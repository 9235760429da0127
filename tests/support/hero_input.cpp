/*
 * Turns what a player wants, such as a jump to a point, into raw input on one kind of device and
 * runs the game until it has taken effect. Aiming comes first and stays held; a press of jump or
 * throw follows along that aim, and for a jump the wait for the landing closes the turn. Success
 * is read from the game's objects, such as a hook or a new sword, and not from the input sent.
 */
#include "tests/support/hero_input.h"

#include "player/hook_next.h"
#include "player/knife.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "player/touch_buttons.h"
#include "player/touch_stick.h"

namespace vantle {
namespace {

/// Long enough for the cursor to arrive and for a throw probe along the new aim.
constexpr int settling_frames = 32;
// In room coordinates like the other points here; on the screen it is {104, 141}.
constexpr point thumb_rest{120, 150};
constexpr double drag_length = 80;

// The feed takes screen points, and the screen's corner lies at {16, 9} of the room.
point on_screen(point in_room) {
    return in_room - point{16, 9};
}

} // namespace

hero_input::hero_input(game_test& test, device used) : test_(test), used_(used) {
    if (used == device::pad) test.plug_pad();
}

void hero_input::aim_at(point target) {
    // Only the direction from the hero counts from here on; how far away the target is has no
    // effect on the stick or the drag.
    const double aim = first<player>()->direction_to(target);
    const auto move_finger = [this](point to) {
        if (used_ == device::touch) return feed::touch(0, on_screen(to));
        feed::move_mouse(on_screen(to));
        feed::set_mouse_button(mouse_button::left, true);
    };

    if (used_ == device::pad) {
        feed::set_pad_stick(0, along(aim));
    } else {
        // The first contact needs two frames before the stick's position is read below. If the
        // finger is still down from an earlier aim, it just slides to the new place.
        if (!touch_held(0)) {
            move_finger(thumb_rest);
            test_.run(2);
        }
        // Measured from where the stick stands and not from the thumb, so that the drag has
        // exactly the wanted angle.
        move_finger(first<mobile_stick>()->position() + along(aim, drag_length));
    }
    test_.run(settling_frames);
}

void hero_input::let_go() {
    if (used_ == device::pad) feed::set_pad_stick(0, {});
    if (used_ == device::mouse_and_keys) feed::set_mouse_button(mouse_button::left, false);
    if (used_ == device::touch) feed::lift(0);
    test_.run(2);
}

/// With the second finger, or with the first when that is not aiming.
void hero_input::tap(point in_room) {
    const int finger = touch_held(0) ? 1 : 0;
    feed::touch(finger, on_screen(in_room));
    test_.run(2);
    // The lift is fed but not yet run; it reaches the game with the next frame that the caller
    // runs.
    feed::lift(finger);
}

void hero_input::press_jump() {
    if (used_ == device::pad) return test_.press(pad_button::a);
    if (used_ == device::mouse_and_keys) return test_.press(key::f);
    tap(first<jump_button>()->position());
    // The tap alone does not fire: the button counts up, and this stops in the frame in which the
    // count reaches the firing value, or after 10 frames.
    test_.run_until([] { return game().jump_press == jump_button::fires_at; }, 10);
}

void hero_input::press_throw() {
    if (used_ == device::touch) {
        tap(first<throw_button>()->position());
        test_.run_until([] { return game().throw_press == throw_button::fires_at; }, 10);
        return;
    }
    // Four frames held and one released, so the throw has both the press and the release behind it
    // on return.
    for (const bool down : {true, false}) {
        if (used_ == device::pad)
            feed::set_pad_button(0, pad_button::x, down);
        else
            feed::set_mouse_button(mouse_button::right, down);
        test_.run(down ? 4 : 1);
    }
}

void hero_input::press_bubble() {
    if (used_ == device::pad) return test_.press(pad_button::b);
    if (used_ == device::mouse_and_keys) return test_.press(key::r);
    tap(first<slow_button>()->position());
    test_.run_until([] { return game().slow_press == slow_button::fires_at; }, 10);
}

// The hook is looked for directly after the press, so press_jump has to return no earlier than the
// frame in which the game acts.
bool hero_input::start_jump(point target) {
    // The aim ray ends on a block, so a spot is picked by pointing at the surface under it.
    if (const auto* spot = nearest_landing_spot(target); spot && spot->position() == target)
        target += along(spot->angle - 90, 10);
    aim_at(target);
    press_jump();
    return exists<player_hook>();
}

bool hero_input::finish_turn() {
    const auto ready = [] {
        // The hero may be missing for some frames, so the test for null comes before the idle time
        // is read.
        const auto* hero = first<player>();
        return hero && !exists<player_hook>() && hero->idle_time > player::new_turn_rest;
    };
    return test_.run_until(ready, 300);
}

bool hero_input::jump_to(point target) {
    return start_jump(target) && finish_turn();
}

bool hero_input::pass_turn() {
    // Spots go on thinning out for a while; choose among those that stay.
    test_.run_until([] { return exists<hook_next>() && first<hook_next>()->old > 90; }, 120);
    // The spot's exact position is handed on, so the equality test in start_jump holds and the aim
    // is shifted to the surface. Without a spot the result is false.
    const auto* spot = nearest_landing_spot(first<player>()->position());
    return spot && jump_to(spot->position());
}

bool hero_input::throw_toward(point target) {
    aim_at(target);
    // Other swords may be in the air already, so a rise in their number is what proves the throw.
    const int flying = count<knife>();
    press_throw();
    return count<knife>() > flying;
}

} // namespace vantle
