#pragma once

#include "player/player.h"
#include "screens/layout.h"
#include "tests/support/game_test.h"
#include "tools/playtest/staging.h"

namespace vantle {

enum class way_of_play { keys, pad, touch };

struct screen_test : game_test {
    /// Goes to a room and waits for the hero to stand in it.
    void arrive_in(room_id room) {
        jump_to_room(*session, room);
        await_hero(*session);
        run_until([] { return game().room_time > 130; });
    }

    /// A finger on a point of the room.
    void tap(point at, int frames = 8) {
        feed::touch(0, at - point{visible_area.left, visible_area.top});
        run(frames);
        feed::lift(0);
        run(2);
    }

    /// Space, pad A, or a touch on the prompt at the bottom of the screen.
    void confirm(way_of_play way) {
        if (way == way_of_play::keys) press(key::space);
        if (way == way_of_play::pad) press(pad_button::a);
        if (way == way_of_play::touch) tap({240, 236});
        run();
    }
};

} // namespace vantle
