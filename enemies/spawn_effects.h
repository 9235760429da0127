#pragma once

#include "platform/platform.h"

namespace vantle {

/// The burst under which an enemy arrives. It holds its first image until its timer starts it, and
/// gives up if that never happens.
struct enemy_spawn_eff : object<enemy_spawn_eff> {
    static constexpr int start_timer = 0;

    int time = 0;

    void on_create() override;
    void on_timer(int number) override;
    void on_frame() override;
    void on_animation_end() override;
};

/// Keeps the cells beside a newcomer free of other newcomers.
struct enemy_not_spawn : object<enemy_not_spawn> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// A fading mote that points at the newest enemy. Only a room can place one.
struct summon_effect : object<summon_effect> {
    point target;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

} // namespace vantle
