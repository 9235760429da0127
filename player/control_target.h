#pragma once

#include "core/input.h"
#include "platform/platform.h"

namespace vantle {

struct hook_next;
struct player;

/// The aim target: where the ray along the stick ends, or the enemy that the aim assist holds.
/// It is the first link of the aim; the float point follows it and the cursor follows that.
struct control_target : object<control_target>, input_flags {
    handle<hook_next> nearest_hk_point;
    point marker; ///< Where the reticle is drawn; it trails the target.

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void lock_on_enemy(const player& hero);
};

/// The throw button is held, or is being let go: the sword must leave along the line that was
/// shown, so the aim stays steadied and locked through the frame of the throw.
bool steadying_throw();

} // namespace vantle
