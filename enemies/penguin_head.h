#pragma once

#include "platform/platform.h"

namespace vantle {

struct enemy;
struct player;

/// An enemy's head, which turns toward the hero and from which its shots start. The enemy places
/// it and gives it its sprite; a headless kind has one too, with no sprite.
struct penguin_head : object<penguin_head> {
    handle<enemy> creator;
    handle<instance> target;
    int life_time = 0;
    double target_yscale = 1;
    point shake;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void aim(player& hero);
    void pop_in();
    void animate();
};

} // namespace vantle
